#!/usr/bin/env bash
# ./run.sh [flags]: installs what is missing, builds a release build and runs the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build/release" Release -DLUMO_TESTS=OFF >&2
exec "$root/build/release/app/lumo_game" "$@"
