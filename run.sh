#!/usr/bin/env bash
# Installs what is missing, builds Orlena and starts it. The arguments go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh"

install_packages game
[[ -f $root/build/build.ninja ]] || configure -DORLENA_TESTS=OFF
cmake --build "$root/build" --target orlena orlena-server bake
exec "$root/build/orlena" "$@"
