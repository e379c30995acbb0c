#!/usr/bin/env bash
# Formats the C++ sources with the committed .clang-format.
#   scripts/format.sh            rewrites every file that differs
#   scripts/format.sh --check    changes nothing; lists the files that differ and fails if any do
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mode=${1:-apply}
case "$mode" in
  apply | --check) ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
# One version, pinned: another clang-format lays the same code out differently.
format=clang-format-14
command -v "$format" > /dev/null || { echo "$format is not installed (scripts/setup.sh installs it)" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [[ "$mode" == apply ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 -P "${TOYTOWN_JOBS:-$(nproc)}" "$format" -i --style=file
  exit 0
fi
differ=()
for f in "${files[@]}"; do
  "$format" --style=file "$f" | cmp -s - "$f" || differ+=("$f")
done
if ((${#differ[@]})); then
  printf 'not formatted: %s\n' "${differ[@]}"
  echo "${#differ[@]} of ${#files[@]} files differ from .clang-format; run scripts/format.sh"
  exit 1
fi
echo "all ${#files[@]} files match .clang-format"
