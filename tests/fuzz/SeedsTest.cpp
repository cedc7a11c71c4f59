#include <gtest/gtest.h>

#include "platform/storage/FileIo.h"
#include "tests/fuzz/Targets.h"

namespace {

// What the fuzzers once found is kept among their seeds.
TEST(Fuzzing, EveryReaderSurvivesItsSeeds) {
    for (const auto& [name, target] : orlena::fuzzTargets()) {
        for (const auto& seed :
             std::filesystem::directory_iterator(std::filesystem::path(ORLENA_FUZZ_SEEDS) / name)) {
            SCOPED_TRACE(seed.path());
            target(platform::readFile(seed.path()).value());
        }
    }
}

}  // namespace
