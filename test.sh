#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. The arguments go to ctest: try -R Board.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh"

install_packages game test
cd "$root"
# run.sh sets the build up without the tests, whose libraries a player does not need.
if [[ ! -f build/build.ninja ]] || ! grep -q '^ORLENA_TESTS:BOOL=ON' build/CMakeCache.txt; then
    configure -DORLENA_TESTS=ON
fi
cmake --build --preset default
ctest --preset default --parallel "$(nproc)" --no-tests=error "$@"
