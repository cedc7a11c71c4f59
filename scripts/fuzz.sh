#!/usr/bin/env bash
# Fuzzes the four readers of outside input side by side, for SECONDS (600 if not given). What they find
# lands in build-fuzz/; once it is mended, keep it in tests/fuzz/seeds/.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"

install_packages game fuzz
mkdir -p "$root/build-fuzz"
cd "$root/build-fuzz"

printf '%s\0' ../tests/fuzz/Targets.cpp ../Classes/rules/*.cpp ../Classes/framework/Reply.cpp \
    ../Classes/data/{BonusLog,ChapterProgress,ExtraRecords,LocalDate,StoryScript,SuspendedRun}.cpp \
    ../platform/{base/Log,text/Utf8,storage/{FileIo,Files,PropertyList,Value}}.cpp |
    xargs -0 -n 1 -P "$(nproc)" clang++-19 -std=c++20 -O1 -g -c -I.. -I../Classes -fno-sanitize-recover=all \
        -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
clang++-19 -fsanitize=fuzzer,address,undefined ./*.o -lfmt -lplist-2.0 -o fuzzer

for seeds in ../tests/fuzz/seeds/*; do
    target=$(basename "$seeds")
    mkdir -p "corpus/$target"
    # In memory, the save files' syncs cost nothing.
    ORLENA_FUZZ=$target TMPDIR=/dev/shm ./fuzzer -max_total_time="${1:-600}" -dict=../tests/fuzz/words.dict \
        -use_value_profile=1 -artifact_prefix="$target-" "corpus/$target" "$seeds" >"$target.log" 2>&1 &
done
wait
tail -n 2 ./*.log
! grep -L '^Done' ./*.log | grep .
