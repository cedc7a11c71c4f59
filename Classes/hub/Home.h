#pragma once

#include <array>

#include "data/ChapterList.h"
#include "data/ChapterProgress.h"
#include "data/ExtraRecords.h"
#include "data/HubTexts.h"
#include "framework/HubFrame.h"
#include "framework/RewardedLayer.h"
#include "hub/Furniture.h"
#include "hub/Slide.h"

namespace orlena {

class CurrencyHeader;
class ItemData;
class LevelGrid;
class Overlay;
class StorySprite;

/// The hub: the logo and title, and then five rooms between a header and a footer. Every other scene ends
/// by building a new one, which loads the player's state afresh.
///
/// Each group below, operations and state, lives in the file that heads it.
class Home : public RewardedLayer {
public:
    static std::shared_ptr<Home> create() { return make<Home>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    // A kind's kept runs; 0 without any.
    std::int64_t getExtraBestRank(ExtraKind kind) const { return extraRecords(kind).bestRank(); }
    std::int64_t getExtraBestWaves(ExtraKind kind) const { return extraRecords(kind).bestWaves(); }
    std::int64_t getExtraBestScore(ExtraKind kind) const { return extraRecords(kind).bestScore(); }
    /// The place among them of the run in `BridgeData`.
    int getExtraLocalRank(ExtraKind kind) const { return extraRecords(kind).localRank(bridgeData->score); }

    /// The options room's "EDIT" entry, for developers. Players are not shown it.
    void openEditor(Node& entry);

private:
    static constexpr double leaveFade = 1.2;

    // Home.cpp
    void dataLoad();
    void openDirectly();
    void xtTouchesEnded(Vec2 point) override;
    void leaveTitle();
    bool storyNext();
    void dailyBonusCheck();
    void stopMusic() const { criadx2le::stop(bgmPlaybackId); }
    void startPlay() const;

    int progress = 0;
    bool tapReady = false;

    // HomeTitle.cpp
    void createTitle();
    void createLogo();
    static Action jump(int letter, double delay, Vec2 target);
    void endLogo();

    int titleCharaNo = 1;
    std::shared_ptr<Button> informationButton;

    // HomeFrame.cpp
    void createBg();
    void createMenu();
    void pressRoomButton(Room target, Button& sender);
    void createRoomTitle(Room target);
    Node& background(Room of) const { return *backgrounds.at(static_cast<std::size_t>(of)); }
    /// An entry of the modal text table, with an OK button.
    void showNotice(std::string_view category, int no, std::function<void()> onOk = {});
    std::shared_ptr<Button> backButton(std::function<void()> goBack,
                                       std::string_view picture = "res/library/back.png");
    std::shared_ptr<Button> tipsButton(int tipNo);
    void showTips(int tipNo);

    Room room = Room::title;
    /// Clear while something slides in, so that it cannot be sent back or followed by another.
    bool roomInputReady = true;
    std::array<NodePtr, 6> backgrounds;
    std::shared_ptr<CurrencyHeader> header;
    std::shared_ptr<Label> roomTitle;
    /// The settings or the news, which leave the footer within reach.
    std::weak_ptr<Overlay> roomOverlay;

    // HomeRoom.cpp
    void createChara();
    void switchChara(Button& sender);
    /// Hides every other character; 0 hides them all.
    void showChara(int number);
    void showHomeBanner();
    void greet();
    void createTalk();
    int drawTalkNumber(int count);

    /// By character number; 0 is the title's, if it has one.
    std::array<std::shared_ptr<Figure>, 4> charaPlayers;
    NodePtr talkBubble;
    /// The latest first.
    std::array<int, 3> talkHistory{};

    // HomeStageRoom.cpp
    void createStage();
    std::vector<Chapter> stageVector() const;
    static Chapter stageSelect(int no);
    void selectStage(const Chapter& world);
    void stageCheck();
    void createStageMove();
    void turnToWorld(int no, Button& arrow, float from);
    void createStageLv(const Chapter& world, int slot, float from);
    void backStageLv();
    void slideWorldPanel(float to, double seconds = 0.3);
    void chooseStage(const StageSelection& stage, const std::optional<StageRecord>& record);
    void stageStart(const StageSelection& stage);
    void createStageDetail(const StageSelection& stage, const StageRecord& record);
    NodePtr startButton(const StageSelection& stage);

    NodePtr worldPanel;
    Chapter worldRow;
    /// The open worlds listed above and below `worldRow`; 0 for none.
    int prevWorld = 0;
    int nextWorld = 0;
    PanelSlot<> levelPanel;
    /// One slides out as the other slides in.
    std::array<PanelSlot<LevelGrid>, 2> levelGrids;
    int gridSlot = 0;
    NodePtr leftArrow;
    NodePtr rightArrow;

    // HomeLibrary.cpp
    enum class LibraryMove { in = 0, out = 1, reset = 3 };
    void createLibrary();
    void libraryMove(LibraryMove mode);
    bool isLibraryPanelOpen() const;
    void openExtraEntry();
    void openAllianceEntry();
    /// Slides a new panel in while the shelf makes way for it.
    void bringIn(Node& panel, std::function<void()> onArrival = {});
    std::shared_ptr<Button> closeButton(PanelSlot<>& panel);
    Node& createListPanel(PanelSlot<>& slot, std::string_view heading);
    void createTutorial();
    void createStory();
    void selectStory(StorySprite& row);
    void createGlossary();
    static std::string getTitle(LibraryCategory category, int no, bool open);
    static void libraryStr(Node& row, std::string text);

    NodePtr libraryTitle;
    std::shared_ptr<Menu> libraryMenu;
    PanelSlot<> tutorialPanel;
    PanelSlot<> storyPanel;
    PanelSlot<> glossaryPanel;

    // HomeExtra.cpp
    ExtraRecords extraRecords(ExtraKind kind) const { return {files(), bridgeData->saveDir, kind}; }
    void getAllExtraScore();
    void getAllRankNumber();
    void createExtra();
    std::shared_ptr<Button> extraMenu(ExtraKind kind);
    NodePtr rankPlate(ExtraKind kind) const;

    /// Both by `ExtraKind::index`. The ranks are 0 until the server has told them.
    std::array<std::int64_t, ExtraKind::count> extraBestScores{};
    std::array<std::int64_t, ExtraKind::count> extraRankNumbers{};
    PanelSlot<> extraPanel;

    // HomeExtraPage.cpp
    void createExStage(ExtraKind kind);
    NodePtr recordFrame(ExtraKind kind) const;
    std::shared_ptr<Menu> exStageMenu(ExtraKind kind);
    void selectExtra(ExtraKind kind, GameMode mode);
    void startRun(const ExtraRun& run);
    void offerToResume(ExtraKind kind, const ExtraRun& run);

    PanelSlot<> exStagePanel;

    // HomeShop.cpp
    enum class ItemMove { in = 0, out = 1 };
    void createItem();
    std::shared_ptr<ItemData> createItemData(int no, Vec2 position);
    void itemUpdate();
    void itemMove(ItemMove mode);
    void chooseItem(ItemData& row);
    void trade(int no);
    void onVideoWatched() override;
    void adComp(int kind, std::string title, std::string text);

    bool shopBuilt = false;
    std::shared_ptr<Menu> shopMenu;
    std::vector<std::shared_ptr<ItemData>> shopRows;
    /// What slides in, each after its own wait.
    std::vector<std::pair<NodePtr, double>> shopSliders;

    // HomeOptions.cpp
    void createOption();
    void askToDeleteSave();
    void deleteSave();

    std::shared_ptr<Menu> optionMenu;
};

}  // namespace orlena
