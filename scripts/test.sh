#!/usr/bin/env bash
# Builds everything and runs the whole test suite. With --sanitize, the same tests linked
# against the product built with AddressSanitizer and UndefinedBehaviorSanitizer (beside the
# plain one, in build/sanitized/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build"
if [[ "${1:-}" == "--sanitize" ]]; then
  "$root/scripts/build.sh" "$dir" -DTOYTOWN_SANITIZE=ON
  selection=(-L sanitized)
else
  "$root/scripts/build.sh" "$dir" -DTOYTOWN_SANITIZE=OFF
  selection=(-LE sanitized)
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
ctest --test-dir "$dir" --output-on-failure -j"${TOYTOWN_JOBS:-$(nproc)}" "${selection[@]}"
