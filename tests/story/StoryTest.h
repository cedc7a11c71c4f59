#pragma once

#include "framework/SceneFlow.h"
#include "platform/storage/PropertyList.h"
#include "story/Novel.h"
#include "tests/support/AssetCopy.h"
#include "tests/support/ScreenTest.h"

namespace orlena {

/// Opens a story and reads it as a player does.
class StoryTest : public ScreenTest {
protected:
    static constexpr int progressBefore = 2;
    /// Long enough for a line without a long event to become ready.
    static constexpr double settle = 0.35;

    /// Returns as the fade into the story begins.
    void fadeInto(int story, bool fromStory, const std::filesystem::path& assets = ORLENA_ASSET_DIR) {
        start({.settings = {{"progressNo", progressBefore}, {"change1", true}},
               .sceneName = "sound-room",
               .server = "none",
               .assets = assets});
        flow::toStory(story, fromStory, 1.2);
        script = StoryScript::load(files(), story);
        story_ = story;
        reached_ = 1;
    }

    void open(int story, bool fromStory = true) {
        fadeInto(story, fromStory);
        waitForScene("Novel");
    }

    /// Opens the story with these lines in place of its own. They are numbered as they come. `assets` are
    /// put in the place of others, by name.
    void openWith(int story, std::vector<Dictionary> lines,
                  const std::map<std::string, std::string>& assets = {}) {
        Array rows;
        for (Dictionary& line : lines) {
            line.emplace("no", rows.size() + 1);
            rows.emplace_back(std::move(line));
        }
        ownAssets_.replace(fmt::format("res/novel/{}.plist", story), formatPropertyList(rows));
        for (const auto& [name, bytes] : assets) ownAssets_.replace(name, bytes);
        fadeInto(story, true, ownAssets_.path());
        waitForScene("Novel");
    }

    void tapStage() { tap(320, 640); }

    void finishLine() {
        wait(settle);
        shot(fmt::format("story{}-{:02}", story_, reached_));
        tapStage();
    }

    /// Reads on until a line shows, letting each one settle. Events that take their time are waited for.
    void readTo(int lineNo) {
        while (reached_ < lineNo) {
            finishLine();
            const std::string next = script.line(++reached_).text;
            waitUntil([&] { return next.empty() ? texts().empty() : hasText(next); }, 10);
        }
    }

    void readToEvent(int event) { readTo(std::ranges::find(script.lines(), event, &StoryLine::event)->no); }

    /// The frontmost figure of a character, in sight or not.
    static std::shared_ptr<Figure> actor(int chara) {
        std::shared_ptr<Figure> found;
        for (const ScreenNode& node : screen().nodes) {
            const auto figure = std::dynamic_pointer_cast<Figure>(node.node.lock());
            if (figure && figure->project() == std::to_string(chara)) found = figure;
        }
        return found;
    }

    static void expectAt(const Node& node, Vec2 point, float scale) {
        EXPECT_NEAR(node.position().x, point.x, 0.1);
        EXPECT_NEAR(node.position().y, point.y, 0.1);
        EXPECT_NEAR(node.scale().y, scale, 0.001);
    }

    /// The names of the cues started on a slot since any slot was last asked.
    std::vector<std::string> heard(SoundSlot slot) {
        std::vector<std::string> names;
        for (const auto& sound : driver().takeSounds()) {
            if (sound.slot == static_cast<int>(slot)) names.push_back(sound.name);
        }
        return names;
    }

    StoryScript script;

private:
    AssetCopy ownAssets_;
    int story_ = 0;
    int reached_ = 0;
};

}  // namespace orlena
