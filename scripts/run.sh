#!/usr/bin/env bash
# Builds the game and opens the town; arguments go to the program (see --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build"
exec "$root/build/toytown" "$@"
