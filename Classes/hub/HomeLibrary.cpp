// The library: its shelf of five entries, and the panels of tutorials, stories and words.

#include "framework/SceneFlow.h"
#include "framework/Widgets.h"
#include "hub/Home.h"
#include "hub/StorySprite.h"
#include "online/Alliance.h"

namespace orlena {
namespace {

constexpr std::string_view tutorialBook = "res/library/1.png";
constexpr std::string_view storyBook = "res/library/2.png";
constexpr std::string_view glossaryBook = "res/library/3.png";
constexpr Size listPanelSize{frame::width, 770};
constexpr int tutorialCount = 5;
/// The tutorials after these are not even listed while they are closed.
constexpr int toldTutorials = 3;
constexpr int storyCount = 12;

void addGlossaryEntry(ListView& list, const GlossaryEntry& entry) {
    // Each line of the explanation adds 32 to a base of 80, so an entry of three lines gets a row
    // 176 high. The height relies on `lineCount`, not on how the text really wraps.
    const auto row = list.addRow(32 * static_cast<float>(entry.lineCount) + 80);
    // The upper left corner of the row. The pieces hang down from it, the term 2 below the edge
    // and the explanation 38 below, so they keep their places whatever the row's height.
    const Vec2 corner{20, row->height()};
    // The term is ivory, which would not stand out from the parchment by itself.
    row->add(rectangle({520, 34}, ink::brown), {.at = corner - Vec2{4, 2}, .anchor = Anchor::topLeft});
    row->add(label("【" + entry.term + "】", style::medium(25, ink::ivory).outlined(ink::brownOutline, 1)),
             {.at = corner - Vec2{0, 2}, .anchor = Anchor::topLeft});
    row->add(label(entry.explanation, style::medium(23, color::black).wrapped(540).aligned(Align::left)),
             {.at = corner - Vec2{0, 38}, .anchor = Anchor::topLeft});
}

}  // namespace

void Home::createLibrary() {
    Node& libraryBg = background(Room::library);
    libraryTitle = libraryBg.add(sprite("res/home/title_library.png"), {.at = Vec2{lane::right, headingY}});
    libraryMenu = libraryBg.add(menu());
    // Stays off until `createRoomTitle` makes the library the current room.
    libraryMenu->setEnabled(false);

    // The order of these calls matters beyond the layout: `libraryMove` staggers the entries in
    // the order in which the menu holds them.
    const auto addEntry = [this](std::string_view picture, double up, void (Home::*open)()) {
        const auto press = [this, open](Button& sender) {
            // The last entries are still on their way out when a panel has arrived.
            if (!roomInputReady || isLibraryPanelOpen()) return;
            buttonMotion(sender, 1, SeCue::ORGEL1);
            (this->*open)();
        };
        libraryMenu->add(button(picture, press), {.at = Vec2{lane::right, frame::height * up}});
    };
    const Unlocks unlocks = bridgeData->unlocks();
    addEntry(tutorialBook, 0.65, &Home::createTutorial);
    addEntry(storyBook, 0.53, &Home::createStory);
    addEntry(glossaryBook, 0.41, &Home::createGlossary);
    // The picture's number is fixed when the hub is built, while `openExtraEntry` asks for the
    // unlocks again at each press.
    addEntry(fmt::format("res/library/4-{}.png", unlocks.extraEntryStep()), 0.29, &Home::openExtraEntry);
    // These pictures count from one below the step, so step 1 shows "5-0.png".
    addEntry(fmt::format("res/library/5-{}.png", unlocks.allianceEntryStep() - 1), 0.17,
             &Home::openAllianceEntry);
}

// `in` and `out` only slide the shelf. `reset` puts title and entries back to their waiting place
// and dismisses all five panels, including the two of the extra mode.
void Home::libraryMove(LibraryMove mode) {
    if (mode == LibraryMove::reset) {
        park(*libraryTitle);
        for (const auto& entry : libraryMenu->children()) park(*entry);
        for (auto* panel : {&tutorialPanel, &storyPanel, &glossaryPanel, &extraPanel, &exStagePanel})
            panel->dismiss();
        return;
    }
    const float to = mode == LibraryMove::out ? lane::left : lane::middle;
    slide(*libraryTitle, to);
    // The first entry waits 0.06 seconds and the fifth 0.3, while the title moves at once.
    for (int place = 1; const auto& entry : libraryMenu->children())
        slide(*entry, to, {.delay = 0.06 * place++});
}

bool Home::isLibraryPanelOpen() const {
    return tutorialPanel.isOpen() || storyPanel.isOpen() || glossaryPanel.isOpen() || extraPanel.isOpen() ||
           exStagePanel.isOpen();
}

void Home::openExtraEntry() {
    const Unlocks unlocks = bridgeData->unlocks();
    if (unlocks.isExtraOpen()) {
        createExtra();
    } else {
        // The step that chose the entry's picture also chooses the text of the notice.
        showNotice("extra", unlocks.extraEntryStep());
    }
}

void Home::openAllianceEntry() {
    const Unlocks unlocks = bridgeData->unlocks();
    if (!unlocks.isAllianceOpen()) {
        showNotice("alliance", unlocks.allianceEntryStep());
        return;
    }
    const auto alliance =
        add(Alliance::create(), {.at = Vec2{frame::width, 0}, .z = hubZ::alliance, .opacity = 0});
    alliance->run(MoveKavel::modalUp(0.3, {}));
    alliance->backIn();
}

void Home::bringIn(Node& panel, std::function<void()> onArrival) {
    // Blocks the shelf and the back buttons until the panel arrives. If the slide is called off,
    // the callback does not run, so whoever interrupts it must set the flag again, as
    // `createExStage` and `createRoomTitle` do.
    roomInputReady = false;
    libraryMove(LibraryMove::out);
    slide(panel, lane::middle, {.delay = 0.18}, [this, onArrival = std::move(onArrival)] {
        roomInputReady = true;
        if (onArrival) onArrival();
    });
}

std::shared_ptr<Button> Home::closeButton(PanelSlot<>& panel) {
    // The slot is captured by reference, which holds because the slots are members of the hub. A
    // slot with a shorter life must not be passed here.
    return backButton([this, &panel] {
        panel.dismiss();
        libraryMove(LibraryMove::in);
    });
}

Node& Home::createListPanel(PanelSlot<>& slot, std::string_view heading) {
    Node& panel = slot.hold(add(container(listPanelSize),
                                {.at = Vec2{lane::right, 940}, .anchor = Anchor::top, .z = hubZ::panel}));
    panel.add(sprite(heading), {.at = Vec2{frame::centre.x, 840}, .z = 1});
    addBars(panel, "res/home/bar.png");
    // The panel's top is at 940 and it is 770 high, so its lower edge is at 170 and this button,
    // 40 below that, at 130. The glossary puts its own button at the same height.
    panel.add(closeButton(slot), {.at = Vec2{frame::centre.x, -40}});
    bringIn(panel);
    return panel;
}

void Home::createTutorial() {
    Node& panel = createListPanel(tutorialPanel, tutorialBook);
    const auto rows = panel.add(menu());
    for (int no = 1; no <= tutorialCount; ++no) {
        const bool open = bridgeData->unlocks().isTutorialOpen(no);
        const auto replay = [this, no, open](Button& sender) {
            buttonMotion(sender, 1, open ? SeCue::ORGEL1 : SeCue::ORGEL2);
            if (open) {
                stopMusic();
                flow::toTutorial(no, false, leaveFade);
            } else {
                showNotice("tutorial", 1);
            }
        };
        const auto row =
            rows->add(button("res/home/textlist.png", "res/home/textlist_on.png", replay),
                      {.at = panel.fraction(0.5, 1.1 - 0.2 * no), .visible = open || no <= toldTutorials});
        libraryStr(*row, getTitle(LibraryCategory::tutorial, no, open));
    }
}

void Home::createStory() {
    Node& panel = createListPanel(storyPanel, storyBook);
    panel.add(scrollTrack(708), {.at = Vec2{frame::width - 24.5, 385}});
    const auto storyList = panel.add(listOfRows(listPanelSize, style::trackBar({24, 40})));

    // Kept in step with the rows of the list, so that a row's index finds its story.
    std::vector<std::shared_ptr<StorySprite>> stories;
    for (int no = 1; no <= storyCount; ++no) {
        const bool open = bridgeData->unlocks().isStoryOpen(no);
        const auto story = StorySprite::create(no, open);
        // A number without a sprite gets neither a row nor a place in `stories`. A row's index may
        // therefore differ from the story's number less one, which is why `selectStory` asks the
        // row for its number.
        if (!story) continue;
        libraryStr(*story, getTitle(LibraryCategory::story, no, open));
        stories.push_back(storyList->addRow(110)->add(story, {.at = Vec2{frame::centre.x, 55}}));
    }
    // The handler holds its own copy of the vector, since the local one is gone when a row is
    // chosen.
    storyList->onSelect([this, stories](std::size_t index) { selectStory(*stories.at(index)); });
}

void Home::selectStory(StorySprite& row) {
    buttonMotion(row, 1, row.getOpen() ? SeCue::ORGEL1 : SeCue::ORGEL2);
    if (row.getOpen()) {
        stopMusic();
        flow::toStory(row.getStoryNo(), false, leaveFade);
    } else {
        // Each closed story has a notice under its own number, unlike the tutorials, which share
        // one.
        showNotice("story", row.getStoryNo());
    }
}

void Home::createGlossary() {
    // This panel hangs from the library's background and not from the hub like the others, so it
    // takes part in that room's fades.
    Node& panel = glossaryPanel.hold(
        background(Room::library)
            .add(container(frame::size), {.at = Vec2{lane::right, frame::centre.y}, .z = hubZ::panel}));
    const auto page = panel.add(sprite("res/library/frame.png"), {.at = frame::centre + Vec2{0, 30}});
    page->add(scrollTrack(713), {.at = Vec2{page->width() - 30.5, 376.5}});
    const auto list = page->add(listOfRows({583, 736}, style::trackBar({16, 20})), {.at = Vec2{3, 8}});
    for (const GlossaryEntry& entry : loadGlossary(files())) addGlossaryEntry(*list, entry);
    panel.add(closeButton(glossaryPanel), {.at = Vec2{frame::centre.x, 130}});
    bringIn(panel);
}

std::string Home::getTitle(LibraryCategory category, int no, bool open) {
    // The title is looked up only for an open entry, and a closed one shows the same question
    // marks whatever its number.
    return open ? loadLibraryTitle(files(), category, no) : "?????";
}

void Home::libraryStr(Node& row, std::string text) {
    row.add(label(std::move(text), style::outlined(28)),
            {.at = row.fraction(0.25, 0.5), .anchor = Anchor::left});
}

}  // namespace orlena
