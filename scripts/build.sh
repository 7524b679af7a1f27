#!/usr/bin/env bash
# scripts/build.sh DIR TYPE [cmake args...]: configures (once) and builds into DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1 type=$2; shift 2
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    -DCMAKE_CXX_COMPILER=clang++-14 "$@" >/dev/null
fi
cmake --build "$dir" -j "$(nproc)"
