#pragma once

#include <array>

#include "data/StoryScript.h"
#include "framework/HubFrame.h"
#include "framework/XTLayer.h"

namespace orlena {

/// The story scene. It plays a script line by line: a touch shows the next line once this one is ready.
///
/// NovelCast.cpp moves the characters, NovelEvents.cpp and NovelTour.cpp hold the scripted events, and
/// NovelStaff.cpp the staff list.
class Novel : public XTLayer {
public:
    /// Three lines of this fit between the name plate and the next mark.
    static constexpr TextStyle textStyle = style::medium(30, ink::ivory).leading(40);

    /// `fromStory` is true for a story that moves the game on, and false for a replay from the library.
    static std::shared_ptr<Novel> create(int story, bool fromStory) { return make<Novel>(story, fromStory); }
    static ScenePtr scene(int story, bool fromStory) { return sceneOf(create(story, fromStory)); }
    bool init(int story, bool fromStory);

    /// Shows the staff list.
    void createList();

protected:
    void onTransitionFinished() override;
    void xtTouchesEnded(Vec2 point) override;

private:
    struct Depth {
        static constexpr int cast = 1;
        static constexpr int castInFront = 2;
        static constexpr int buttons = 3;
        static constexpr int text = 5;
        static constexpr int hubFrame = 6;
        static constexpr int ring = 7;
        static constexpr int blackScreen = 10;
    };

    /// What the story remembers of a character.
    struct CastSlot {
        bool onStage = false;
        int chara = 0;
        Pose pose{.scale = 1};
    };

    static constexpr int castSize = 5;
    static constexpr double castMoveSeconds = 0.2;
    static constexpr int rezu = 1;
    static constexpr int zedoz = 3;

    // The screen and its lines
    void titleShow();
    void addTextBox();
    void addButtons();
    void nextStr();
    void stageLine(const StoryLine& line);
    void createBg(const std::string& name);
    void playBGM(const std::string& name);
    void showText(const StoryLine& line);
    void speak(const StoryLine& line);
    void storyEnd();

    /// Runs an action of the layer or one of its children that must not outlast the story.
    static void runStep(Node& node, Action action);
    Action becomeReady();
    Action showNextLine();

    // The characters
    void createChara(const StoryLine& line, bool timed);
    void createNormalChara(const StoryLine& line);
    void dimListener(CastSlot& slot, const std::vector<MoveItem>& moveItems);
    void lightSpeaker(const StoryLine& line);
    /// Null until the character has come on stage.
    const std::shared_ptr<Figure>& player(int chara) const { return players.at(chara - 1); }

    // Scripted events
    void eventData(int event);
    std::shared_ptr<Sprite> addBlackScreen();
    void showTitleCard();
    void blackOut(std::function<void()> inTheDark = {});
    void changeSceneInTheDark();
    void hopAcross();
    void rummage();
    void bringToFront();

    // The guided tour
    void e4(int event);
    void showHubFrame();
    void pointAt(Room room);
    void growBubble(int number, std::string_view picture, float pictureScale = 1);
    void shrinkBubble(int number);
    void refuseRoom(Room room, Button& sender);

    void createSetData(std::string text);

    StoryScript scriptLines;
    /// Asked for at the start, so that they are decoded before their lines come.
    std::vector<NodePtr> comingBackgrounds_;
    int storyNo = 0;
    bool fromStory = false;
    int lineNo = 1;
    std::string lineText;
    bool ready = false;

    std::shared_ptr<Sprite> background;
    std::shared_ptr<Sprite> textFrame;
    std::shared_ptr<Label> nameLabel;
    std::shared_ptr<Label> textLabel;
    std::shared_ptr<Button> skipButton;
    std::shared_ptr<Button> logButton;
    std::shared_ptr<Button> backButton;

    std::array<std::shared_ptr<Figure>, castSize> players;
    std::array<CastSlot, castSize> cast;

    std::shared_ptr<Sprite> ring;
    std::shared_ptr<Label> tourTitle;
    std::array<std::weak_ptr<Node>, 3> bubbles;

    std::shared_ptr<ListView> staffList;
};

}  // namespace orlena
