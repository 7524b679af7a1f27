#!/usr/bin/env bash
# run_fuzzer.sh FUZZER DIR: runs the harness for $LUMO_FUZZ_SECONDS (15 by default) on DIR/corpus,
# which it keeps growing from DIR/seeds, with the tokens of json.dict; a finding is written to DIR
# and fails the run.
set -euo pipefail
fuzzer=$1 dir=$2 here=$(dirname "$0")
mkdir -p "$dir/corpus"
# Each input is written as a file and read back (and a save is synced): in memory the harnesses
# run some fifty times as fast as on a disk.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
exec "$fuzzer" -max_total_time="${LUMO_FUZZ_SECONDS:-15}" -timeout=60 -dict="$here/json.dict" \
  -artifact_prefix="$dir/" -print_final_stats=1 "$dir/corpus" "$dir/seeds"
