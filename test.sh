#!/usr/bin/env bash
# ./test.sh [--sanitize]: installs what is missing, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
dir="$root/build/test" args=()
run=(ctest --output-on-failure -j "$(nproc)" --timeout 300)
if [[ "${1:-}" == "--sanitize" ]]; then
  dir="$root/build/sanitize" args=(-DLUMO_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
  # Mesa unloads its driver when a window closes, and what the driver still held would then read
  # as leaks of no known library: the driver stays loaded for the run.
  mesa="/usr/lib/$(uname -m)-linux-gnu/dri/swrast_dri.so"
  [[ -f "$mesa" ]] && run=(env LD_PRELOAD="$mesa" "${run[@]}")
fi
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$dir" RelWithDebInfo "${args[@]}"
# Without a display, the rendering tests draw on a virtual one.
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
  run=(xvfb-run -a "${run[@]}")
fi
cd "$dir" && "${run[@]}"
