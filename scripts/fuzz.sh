#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a short fixed
# time (TOYTOWN_FUZZ_SECONDS, default 15) from its committed corpus. Fails if any target
# crashes; the input that did it is kept in build-fuzz/crashes/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
seconds=${TOYTOWN_FUZZ_SECONDS:-15}
"$root/scripts/setup.sh"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
mkdir -p "$dir"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DTOYTOWN_FUZZ=ON -DTOYTOWN_BENCH=OFF "${launcher[@]}" > "$dir.configure.log" 2>&1 ||
  { cat "$dir.configure.log"; exit 1; }
targets=()
for corpus in "$root"/fuzz/corpus/*/; do
  targets+=("fuzz_$(basename "$corpus")_reader")
done
cmake --build "$dir" -j"${TOYTOWN_JOBS:-$(nproc)}" --target "${targets[@]}"
mkdir -p "$dir/crashes"
failed=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  name=${name%_reader}
  # New inputs go to a scratch folder: the committed corpus is only read.
  found=$(mktemp -d)
  if "$dir/fuzz/$target" -max_total_time="$seconds" -print_final_stats=0 \
      -artifact_prefix="$dir/crashes/$name-" "$found" "$root/fuzz/corpus/$name" \
      > "$dir/$target.log" 2>&1; then
    echo "$target: $(grep -o 'Done [0-9]* runs' "$dir/$target.log" || echo done) in ${seconds}s"
  else
    echo "$target FAILED (log: $dir/$target.log):"
    tail -n 30 "$dir/$target.log"
    failed=1
  fi
  rm -rf "$found"
done
exit $failed
