#!/usr/bin/env bash
# Configures and builds into the folder given (default build/); extra arguments go to cmake.
# TOYTOWN_JOBS sets the build's parallelism (default: every core); TOYTOWN_BUILD_TARGET builds
# that target only (default: all); ccache is used when the machine has it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
"$root/scripts/setup.sh"
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Without these ccache compiles every file that uses a precompiled header anew.
  export CCACHE_SLOPPINESS=pch_defines,time_macros
fi
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j"${TOYTOWN_JOBS:-$(nproc)}" ${TOYTOWN_BUILD_TARGET:+--target "$TOYTOWN_BUILD_TARGET"}
