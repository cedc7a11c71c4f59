/*
 * Checks the scripts of stories 1 to 12 against the assets they name and the boxes their text must
 * fit. One walk over a script gathers broken rules as strings instead of stopping at the first, so
 * a single run lists them together. It draws on the cue sheets and fonts that the fixture loads
 * anew for each test. The last test feeds the same walk small scripts with a faulty second line,
 * to show that it names both the fault and the line.
 */
#include <gmock/gmock.h>

#include "platform/audio/CueSheet.h"
#include "platform/text/Fonts.h"
#include "story/Novel.h"
#include "story/NovelLog.h"
#include "tests/support/TempFolder.h"

namespace orlena {
namespace {

/// Each of these comes once, in this order. Any other number would leave its line waiting for ever.
std::vector<int> eventsOf(int story) {
    switch (story) {
        case 1:
        case 7: return {1};
        case 4: return {1, 2, 3, 4, 5, 6, 7, 8, 9};
        case 6: return {1, 2, 3, 4};
        default: return {};
    }
}

class StoryContent : public testing::Test {
protected:
    std::vector<std::string> faults(int story, const StoryScript& script) {
        const std::vector<int> events = eventsOf(story);
        auto nextEvent = events.begin();
        std::vector<std::string> found;
        int place = 0;
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds) found.push_back(fmt::format("story {}, line {}: {}", story, place, fault));
        };
        for (const StoryLine& line : script.lines()) {
            require(line.no == ++place, "a gap in the numbers");
            require(place > 1 || !(line.background.empty() || line.music.empty()), "no background or music");
            require(line.background.empty() || assets.assetExists(backgroundPicture(line.background)),
                    "unknown background");
            require(line.music.empty() || music.find(line.music), "unknown music");
            // A nameless line must have no voice, while a named one needs a voice that the sheet
            // knows.
            require(line.name.empty() ? line.voice.empty() : voices.find(line.voice) != nullptr,
                    "unknown voice");
            require(line.chara >= 0 && line.chara <= 3, "unknown character");
            require(line.chara == 0 || line.pose.scale > 0, "no scale");
            require(line.face >= 1 && line.face <= 8, "unknown face");
            require(line.move.empty() || line.chara != 0, "a move without a speaker");
            if (line.event != 0) {
                // The end is tested first, so the iterator never runs past it. It steps on after a
                // mismatch too: in story 6, events 1, 3, 4 give a fault at the 3 and at the 4, and
                // then an event left out.
                require(nextEvent != events.end() && line.event == *nextEvent++, "unknown event");
                require(story != 6 || line.event % 2 == 0 || line.chara == 0, "a speaker spoils the event");
            }
            require(fits(line.text, Novel::textStyle, {604, 124}), "too big for the text box");
            require(fits(line.text, NovelLog::textStyle, {436, 84}), "too big for the backlog");
            require(fits(line.name, style::heavy(34), {220, 60}), "too big for the name plate");
        }
        require(nextEvent == events.end(), "an event is left out");
        return found;
    }

    bool fits(const std::string& text, const TextStyle& style, Size box) {
        const Size size = TextLayout(text, fonts.get(std::string(style.font)), style).size;
        return size.width <= box.width && size.height <= box.height;
    }

    // Members are built in this order: the files need the folder's path, and the cue sheets need
    // the files.
    TempFolder data;
    Files assets{ORLENA_ASSET_DIR, data.path()};
    Fonts fonts{ORLENA_ASSET_DIR};
    CueSheet music =
        CueSheet::load(assets.assetPath("sound/bgm.acb"), assets.assetPath("sound/bgm.awb")).value();
    CueSheet voices = CueSheet::load(assets.assetPath("sound/voice.acb")).value();
};

TEST_F(StoryContent, EveryScriptIsSound) {
    for (int story = 1; story <= 12; ++story) {
        const StoryScript script = StoryScript::load(assets, story);
        EXPECT_THAT(script.length(), testing::AllOf(testing::Ge(25), testing::Le(60))) << "story " << story;
        for (const std::string& fault : faults(story, script)) ADD_FAILURE() << fault;
    }
}

TEST_F(StoryContent, TheCheckNamesTheFaultyLine) {
    const std::string twentyWide = "あいうえおかきくけこさしすせそたちつてと";
    const std::pair<Dictionary, std::string> cases[] = {
        {{{"no", 3}}, "a gap in the numbers"},
        {{{"bg", "moon"}}, "unknown background"},
        {{{"bgm", "polka"}}, "unknown music"},
        {{{"name", "rezu"}, {"voice_no", "shout"}}, "unknown voice"},
        {{{"face", 9}}, "unknown face"},
        {{{"event", 1}}, "unknown event"},
        {{{"str", "1\n2\n3\n4"}}, "too big for the text box"},
        {{{"str", twentyWide}}, "too big for the backlog"},
    };
    for (auto [line, fault] : cases) {
        // Keeps a number that the case already has, so only the first case stays at 3.
        line.emplace("no", 2);
        // The first line brings background and music, which leaves the second to show the fault.
        const StoryScript script({Dictionary{{"no", 1}, {"bg", "forest"}, {"bgm", "title"}}, line});
        EXPECT_THAT(faults(2, script), testing::Contains("story 2, line 2: " + fault));
    }
}

}  // namespace
}  // namespace orlena
