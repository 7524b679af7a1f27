#!/usr/bin/env bash
# ./test.sh [--sanitize | --fuzz SECONDS | --soak LEVELS]: installs what is missing, builds and
# runs every test; --sanitize runs them under ASan and UBSan, --fuzz runs each fuzz harness for
# that many seconds, --soak plays that many levels headless under the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
dir="$root/build/test" args=() draws=true
run=(ctest --output-on-failure -j "$(nproc)" --timeout 300)
mode=${1:-}
if [[ "$mode" == --fuzz || "$mode" == --soak ]] && ! [[ "${2:-}" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: ./test.sh $mode N (a positive whole number)" >&2
  exit 2
fi
case "$mode" in
  "") ;;
  --sanitize | --fuzz | --soak)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" ;;
  *)
    echo "usage: ./test.sh [--sanitize | --fuzz SECONDS | --soak LEVELS]" >&2
    exit 2 ;;
esac
case "$mode" in
  --sanitize)
    dir="$root/build/sanitize" args=(-DLUMO_SANITIZE=ON)
    # Mesa unloads its driver when a window closes, and what the driver still held would then
    # read as leaks of no known library: the driver stays loaded for the run.
    mesa="/usr/lib/$(uname -m)-linux-gnu/dri/swrast_dri.so"
    [[ -f "$mesa" ]] && run=(env LD_PRELOAD="$mesa" "${run[@]}") ;;
  --fuzz)
    # The project's libraries and the harnesses only; each harness is one CTest test.
    dir="$root/build/fuzz" args=(-DLUMO_SANITIZE=ON -DLUMO_FUZZ=ON -DLUMO_TESTS=OFF) draws=false
    run=(env LUMO_FUZZ_SECONDS="$2" ctest --output-on-failure -L fuzz -j "$(nproc)"
         --timeout $(($2 + 300))) ;;
  --soak)
    dir="$root/build/sanitize" args=(-DLUMO_SANITIZE=ON) draws=false
    run=("$dir/tests/soak/lumo_soak" "$2") ;;
esac
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$dir" RelWithDebInfo "${args[@]}"
# Without a display, the rendering tests draw on a virtual one.
if $draws && [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
  run=(xvfb-run -a "${run[@]}")
fi
cd "$dir" && "${run[@]}"
