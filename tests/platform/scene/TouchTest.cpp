/*
 * Sends touches, drags and wheel turns to the director and notes who reacts, in order. Listeners
 * and buttons write their names into the list of the fixture, which a test takes and empties
 * between steps. The tests go from layers and menus through fades between scenes to scrolling
 * lists and the edit box.
 */
#include "platform/scene/Button.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/ScrollView.h"
#include "tests/platform/scene/SceneTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Layer {
public:
    // Keeps a reference to the list, which therefore has to outlive the layer.
    Listener(std::string name, TouchMode mode, std::vector<std::string>& heard)
        : name_(std::move(name)), heard_(heard) {
        setTouchMode(mode);
    }

protected:
    // Claims each touch offered, as the note is written only when a claimed touch ends.
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    void onTouchEnded(const Touch& /*touch*/) override { heard_.push_back(name_); }
    void onTransitionFinished() override { heard_.push_back(name_ + " arrived"); }

private:
    std::string name_;
    std::vector<std::string>& heard_;
};

class Touches : public SceneTest {
protected:
    NodePtr listener(std::string name, TouchMode mode) {
        return std::make_shared<Listener>(std::move(name), mode, heard);
    }
    /// 80 points square.
    std::shared_ptr<Button> key(std::string name) {
        return button("res/dialog/cancel.png", note(std::move(name)));
    }

    // Moves in equal steps with one frame after each, so the number of frames sets the speed that
    // a list sees on release.
    void drag(Vec2 from, Vec2 to, int frames) {
        director.touchBegan(from);
        for (int frame = 1; frame <= frames; ++frame) {
            director.touchMoved(from +
                                (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
            wait(1.0 / 60);
        }
        director.touchEnded(to);
    }

    std::vector<std::string> take() { return std::exchange(heard, {}); }
};

TEST_F(Touches, GoFrontToBackUntilSwallowed) {
    const auto screen = scene->add(listener("screen", TouchMode::allAtOnce));
    screen->add(listener("sharer", TouchMode::sharing), {.z = 1});
    // Fully clear, and yet it must take touches.
    screen->add(key("button"), {.at = Vec2{100, 100}, .opacity = 0});
    // In front of all the others, but a plain rectangle takes no touches and so blocks none.
    screen->add(rectangle({640, 1138}, color::black), {.anchor = Anchor::bottomLeft, .z = 5});

    tap({300, 300});
    EXPECT_THAT(take(), ElementsAre("sharer", "screen"));
    tap({100, 100});
    // The button swallows the touch, so the screen behind it hears nothing this time.
    EXPECT_THAT(take(), ElementsAre("sharer", "button"));

    // Lies in front of the sharer and the first button, and silences both. Its own key is in front
    // of it and gets the touch first.
    screen->add(listener("overlay", TouchMode::swallowing), {.z = 2})->add(key("ok"), {.at = Vec2{300, 300}});
    tap({100, 100});
    tap({300, 300});
    EXPECT_THAT(take(), ElementsAre("overlay", "ok"));
}

TEST_F(Touches, AMenuFiresTheLiveItemUnderTheEndOfTheTouch) {
    const auto holder = scene->add(layout());
    const auto keys = holder->add(menu());
    const auto left = keys->add(key("left"), {.at = Vec2{100, 100}});
    keys->add(key("right"), {.at = Vec2{160, 100}});

    // The keys overlap from 120 to 140. At 125 the left centre is nearer, at 135 the right one,
    // and the nearer one fires.
    tap({125, 100});
    tap({135, 100});
    // Ends on the right key, which fires although the touch began on the left. The next two fire
    // nothing: one ends off the keys, the other begins off them.
    drag({100, 100}, {190, 100}, 3);
    drag({100, 100}, {400, 100}, 3);
    drag({400, 100}, {100, 100}, 3);
    EXPECT_THAT(take(), ElementsAre("left", "right", "right"));

    left->setEnabled(false);
    tap({100, 100});
    director.touchBegan({160, 100});
    // Hidden between the two halves of a touch, the menu must drop it.
    holder->setVisible(false);
    director.touchEnded({160, 100});
    holder->setVisible(true);
    keys->setEnabled(false);
    tap({160, 100});
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Touches, AnUntouchableItemDoesNotFireThroughItsMenu) {
    const auto keys = scene->add(menu());
    keys->add(key("item"))->setTouchable(false);
    tap({1, 1});
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(Touches, AButtonLeavesWhatItPassesOnToWhatLiesBelow) {
    const auto screen = scene->add(listener("screen", TouchMode::allAtOnce));
    // Each key reaches 40 points to either side of 100, so both 90 and 110 hit it, but only 90 is
    // kept.
    const auto rightHalf = [](Vec2 point) { return point.x > 100; };
    screen->add(menu())->add(key("item"), {.at = Vec2{100, 100}})->setPassOn(rightHalf);
    screen->add(key("alone"), {.at = Vec2{100, 300}})->setPassOn(rightHalf);

    for (const float x : {90, 110}) {
        tap({x, 100});
        tap({x, 300});
    }
    EXPECT_THAT(take(), ElementsAre("item", "alone", "screen", "screen"));
}

TEST_F(Touches, AButtonMayRemoveItsOwnScreen) {
    scene->add(layout())->add(button("res/dialog/cancel.png", [this](Button& self) {
        // Takes the button out of the scene while its own callback runs. Both the button and the
        // captured pointer are used afterwards, so they have to last until the callback returns.
        self.parent()->removeFromParent();
        heard.push_back(self.picture()->name());
    }));
    tap({1, 1});
    tap({1, 1});
    wait(0.1);
    EXPECT_THAT(heard, ElementsAre("res/dialog/cancel.png"));
}

TEST_F(Touches, NoneArriveDuringAFadeAndNoSecondSceneIsBuilt) {
    scene->add(listener("old", TouchMode::allAtOnce));
    // The fixture lets go of the old scene, or it could never expire below.
    const std::weak_ptr<Scene> old = std::exchange(scene, nullptr);
    director.touchBegan({});
    EXPECT_TRUE(director.changeScene(1, [this] {
        const auto next = listener("new", TouchMode::allAtOnce);
        // Actions of the new scene run while the fade still holds touches back.
        next->after(0.1, note("acting"));
        return sceneOf(next);
    }));
    // The touch began before the change, but its end must no longer reach the old scene.
    director.touchEnded({});
    EXPECT_FALSE(director.changeScene(1, [this] {
        heard.emplace_back("built");
        return sceneOf(nullptr);
    }));
    wait(0.9);
    // Still within the fade of one second, so it goes unheard; the same tap 0.2 seconds later
    // arrives.
    tap({});
    wait(0.2);
    tap({});
    EXPECT_THAT(heard, ElementsAre("acting", "new arrived", "new"));
    EXPECT_TRUE(old.expired());
}

class Lists : public Touches {
protected:
    Lists() {
        list->onSelect([this](std::size_t row) { heard.push_back("row " + std::to_string(row)); });
    }
    void addRows(int count) {
        for (int row = 0; row < count; ++row)
            list->addRow(100)->add(key("key " + std::to_string(row)), {.at = Vec2{50, 50}});
    }

    // Covers y from 200 to 500, so at the start row 0 lies between 400 and 500 and row 1 just
    // below it.
    std::shared_ptr<ListView> list = scene->add(listOfRows({400, 300}), {.at = Vec2{0, 200}});
};

TEST_F(Lists, OpenAtTheTopClipTouchesAndCancelAPressOnDrag) {
    addRows(10);
    tap({300, 450});
    tap({50, 350});
    // Below the edge of the list, where a row continues out of sight.
    tap({50, 150});
    EXPECT_THAT(take(), ElementsAre("row 0", "key 1"));

    // The press starts on a key, but moving 40 points turns it into a scroll, and the key must not
    // fire.
    drag({50, 330}, {50, 370}, 60);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_NEAR(list->offset(), 40, 0.1);
}

TEST_F(Lists, GlideBounceAndFollowTheWheel) {
    addRows(10);
    drag({300, 250}, {300, 400}, 10);
    wait(0.2);
    // The drag itself accounts for 150; the rest is glide.
    EXPECT_GT(list->offset(), 230);

    list->scrollTo(0);
    drag({300, 450}, {300, 250}, 10);
    // Past the top the list gives way, and then springs back to zero.
    EXPECT_LT(list->offset(), -50);
    wait(2);
    EXPECT_EQ(list->offset(), 0);

    director.wheel({300, 300}, -100);
    // Ten rows of 100 in a view of 300 leave 700 to scroll, and the wheel stops there.
    EXPECT_EQ(list->offset(), 700);
    scene->add(listener("overlay", TouchMode::swallowing));
    director.wheel({300, 300}, 1);
    EXPECT_EQ(list->offset(), 700);
}

TEST_F(Lists, KeepShortContentAtTheTop) {
    addRows(1);
    drag({300, 250}, {300, 480}, 5);
    wait(2);
    // The single row has come back to the top, and below it there is nothing to select.
    tap({300, 450});
    tap({300, 250});
    EXPECT_THAT(take(), ElementsAre("row 0"));
}

TEST_F(Touches, AnEditBoxCountsCharactersAndReportsEachEndOfEditing) {
    const auto box = scene->add(editBox({.background = "logo/button99.png",
                                         .size = {300, 50},
                                         .style = {.font = "fonts/mplus-1p-heavy.ttf"},
                                         .maxLength = 4}),
                                {.at = Vec2{200, 200}});
    box->onReturn([this](EditBox& self) { heard.push_back(self.text()); });

    tap({200, 200});
    ASSERT_EQ(director.editing(), box);
    // While text is being composed, Enter neither reports nor ends the editing, and the composed
    // text is not kept.
    box->compose("まじょ");
    box->pressEnter();
    // The line break is dropped and the remaining five characters are cut to four; the backspace
    // leaves three.
    box->insert("魔女\nのいえ");
    box->backspace();
    box->pressEnter();
    EXPECT_FALSE(director.editing());

    tap({200, 200});
    box->insert("家");
    // A tap outside ends the editing and reports it. The second one finds nothing to end and adds
    // no note.
    tap({500, 900});
    tap({500, 900});
    EXPECT_THAT(heard, ElementsAre("魔女の", "魔女の家"));
}

}  // namespace
}  // namespace platform
