#!/usr/bin/env bash
# ./test.sh [--sanitize]: installs what is missing, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
dir="$root/build/test" args=()
if [[ "${1:-}" == "--sanitize" ]]; then
  dir="$root/build/sanitize" args=(-DLUMO_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
fi
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$dir" RelWithDebInfo "${args[@]}"
cd "$dir" && ctest --output-on-failure -j "$(nproc)" --timeout 300
