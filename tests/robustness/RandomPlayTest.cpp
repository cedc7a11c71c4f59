/*
 * Lets a random player loose on the game from several points of progress and checks that nothing
 * breaks. A run alternates between a hundred whims, the way back to the hub, a test that the hub
 * still works, and a new departure. The seed decides the whims, and a failure reports its number
 * along with the last deeds. Saves carry over from run to run except where a run begins afresh.
 */
#include <fmt/ranges.h>

#include "framework/HubFrame.h"
#include "tests/robustness/RandomPlayer.h"

namespace orlena {
namespace {

// An unset variable gives the fallback; one that is set but does not begin with a number counts as
// 0.
long numberFromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

struct Start {
    const char* name;
    int progress;
    int coins;
    const char* scene = "";
    const char* server = "local";
};

// With the editor comes the developer switch, and with that the alliances.
const Start starts[] = {
    {"NewGame", 0, 0},
    {"FirstChapter", 3, 0},
    {"Tour", 5, 12, "", "none"},
    {"Poor", 10, 0},
    {"Rich", 16, 900},
    {"Finished", 19, 40},
    {"Developer", 19, 40, "editor"},
    {"SoundRoom", 12, 5, "sound-room"},
};

/// ORLENA_TOUCHES sets the length of each of these tests, and ORLENA_SEED where their seeds begin.
class RandomPlay : public PlayTest, public testing::WithParamInterface<Start> {
protected:
    static void expectSoundCounters() {
        const BridgeData& shared = *BridgeData::sharedData();
        // std::min over a list needs a single type, so `life` is widened to that of the others. A
        // failed assertion leaves just this helper, which is why the loops of the test ask
        // HasFailure() themselves.
        ASSERT_GE(std::min({shared.coin, shared.candle, shared.can, shared.score, std::int64_t{shared.life}}),
                  0);
    }

    /// The rooms that a slide cut short could leave dead.
    void expectWorkingHub() {
        // Expects to start in the hub with no overlay open, as findTheHub() leaves it. The frame
        // must come with the first tap and go with the second.
        tap(roomButtonX(Room::library), 43);
        wait(1);
        for (const auto& [picture, shown] :
             {std::pair{"res/library/3.png", true}, {"res/library/back.png", false}}) {
            tapPicture(picture);
            wait(1);
            ASSERT_EQ(hasPicture("res/library/frame.png"), shown);
        }
    }
};

TEST_P(RandomPlay, BreaksNothingAndCanAlwaysGetBack) {
    constexpr long touchesPerRun = 1500;
    const Start& from = GetParam();
    const long wanted = numberFromEnvironment("ORLENA_TOUCHES", touchesPerRun);
    // The last two digits are the progress and the rest is the run's number. ORLENA_SEED=1 at
    // progress 19 gives 119, then 219 and 319; 419 is run 4, which clears the saves.
    auto seed = static_cast<std::uint32_t>(numberFromEnvironment("ORLENA_SEED", 1) * 100 + from.progress);
    std::map<std::string, long> visits;

    long touches = 0;
    for (; touches < wanted && !HasFailure(); seed += 100) {
        // Every fourth run begins afresh; the others inherit the saves.
        quit();
        if (seed / 100 % 4 == 0) std::filesystem::remove_all(dataFolder() / "save");
        start({.settings = {{"progressNo", from.progress}, {"change1", true}, {"coin", from.coins}},
               .sceneName = from.scene,
               .server = from.server,
               .seed = seed});
        RandomPlayer player(*this, seed);
        while (player.touches() < touchesPerRun && !HasFailure()) {
            for (int whim = 0; whim < 100; ++whim) {
                player.doSomething();
                expectSoundCounters();
            }
            // Real drawing is kept to the opening of one run in sixteen: runs 1, 17, 33 and so on,
            // until 500 touches.
            if (seed / 100 % 16 == 1 && player.touches() < 500) driver().draw(1);
            ASSERT_TRUE(player.findTheHub())
                << "ORLENA_SEED=" << seed / 100 << ": stuck in " << scene() << fmt::format(" {}", overlays());
            expectWorkingHub();
            player.setOut();
        }
        EXPECT_FALSE(HasFailure()) << "ORLENA_SEED=" << seed / 100 << ", after " << player.lastDeeds();

        // A run stops at the first round that reaches 1500 touches, so by default a single run is
        // enough.
        touches += player.touches();
        for (const auto& [place, count] : player.visits()) visits[place] += count;
    }
    fmt::print("{} touches: {}\n", touches, visits);
}

// The names become part of the test names, so they must differ and hold nothing but letters and
// digits.
INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::ValuesIn(starts),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orlena
