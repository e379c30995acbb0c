#!/usr/bin/env bash
# Builds everything and runs the whole test suite. With --sanitize, in a separate
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ "${1:-}" == "--sanitize" ]]; then
  dir="$root/build-sanitize"
  "$root/scripts/build.sh" "$dir" -DTOYTOWN_SANITIZE=ON -DTOYTOWN_BENCH=OFF
else
  dir="$root/build"
  "$root/scripts/build.sh" "$dir"
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
ctest --test-dir "$dir" --output-on-failure -j"${TOYTOWN_JOBS:-$(nproc)}"
