// The guided tour: a mock of the hub's header and footer, a ring that points, and bubbles that show items.

#include "framework/CurrencyHeader.h"
#include "story/Novel.h"

namespace orlena {
namespace {

using namespace act;

constexpr double tourSeconds = 0.3;
constexpr float shrunkScale = 0.01F;
constexpr double refusalSeconds = 1.8;

// The values are the event numbers of the tour's script, 1 to 9 in this order. A stop inserted in
// the middle would renumber those after it.
enum Stop {
    skipping = 1,
    homeRoom,
    characterSwitch,
    stageRoom,
    libraryRoom,
    shopRoom,
    coins,
    video,
    optionsRoom,
};

}  // namespace

void Novel::e4(int event) {
    switch (event) {
        case skipping:
            // The button's position is read now, before the next stop moves the buttons down.
            ring->run(together(MoveKavel::moveTouch(tourSeconds, skipButton->position(), 0.8),
                               fadeIn(tourSeconds)));
            break;
        case homeRoom:
            // Has to come before pointAt, which writes the room's name into the title created
            // here.
            showHubFrame();
            pointAt(Room::home);
            ring->run(scaleTo(tourSeconds, 0.9));
            break;
        case characterSwitch:
            growBubble(1, "res/home/cb.png", 0.6F);
            // Skips the wait at the end, so a touch is accepted while the bubble is still growing.
            ready = true;
            return;
        case stageRoom:
            // A bubble stays until a later stop takes it away: 1 goes here, 2 at the video and 3
            // at the options room.
            shrinkBubble(1);
            pointAt(Room::stage);
            break;
        case libraryRoom: pointAt(Room::library); break;
        case shopRoom: pointAt(Room::shop); break;
        case coins: growBubble(2, "res/item/4.png"); break;
        case video:
            shrinkBubble(2);
            growBubble(3, "res/item/5.png");
            break;
        case optionsRoom:
            shrinkBubble(3);
            pointAt(Room::options);
            break;
        default: return;
    }
    // Lasts as long as the ring and bubble motions, so that the next touch finds them finished.
    runStep(*this, sequence(delay(tourSeconds), becomeReady()));
}

void Novel::showHubFrame() {
    const auto header = add(CurrencyHeader::create(), {.z = Depth::hubFrame});
    header->show(0, 0, 0);
    tourTitle = addRoomName(*header);
    const auto footer = add(roomFooter([this](Room room, Button& sender) { refuseRoom(room, sender); }),
                            {.z = Depth::hubFrame});
    slideInFrame(*header, *footer);

    // Heights grow upwards. The buttons go down by the whole header, while the text frame goes up
    // by 0.7 of the footer, which is 70 for a footer 100 high.
    for (const auto& item : {skipButton, logButton, backButton}) {
        item->run(moveBy(tourSeconds, {0, -header->height()}));
    }
    textFrame->run(moveBy(tourSeconds, {0, 0.7 * footer->height()}));
}

void Novel::pointAt(Room room) {
    // There is no title until showHubFrame has run; the ring moves all the same.
    if (tourTitle) tourTitle->setText(roomName(room));
    ring->run(moveTo(tourSeconds, {roomButtonX(room), 30}));
}

void Novel::growBubble(int number, std::string_view picture, float pictureScale) {
    // At its full size the paper would cover the log button.
    constexpr float paperScale = 0.75F;
    const auto paper = sprite("res/game/talk.png");
    // The layout has the size of the paper as shown: paper 400 wide gives a bubble 300 wide. The
    // socket is a sibling of the paper, so it is placed within that size and not shrunk along with
    // it.
    const Size size{paper->width() * paperScale, paper->height() * paperScale};
    const auto bubble =
        add(layout(size), {.at = frame::at(0.3, 0.7), .scale = shrunkScale, .z = Depth::buttons});
    // Turned over, so that its tail is on the guide's side.
    bubble->add(paper, {.at = bubble->centre(), .scale = paperScale, .rotation = 180});
    const auto socket = bubble->add(sprite("res/item/back.png"), {.at = bubble->fraction(0.54, 0.5)});
    socket->add(sprite(picture), {.at = socket->centre(), .scale = pictureScale});

    bubble->run(scaleTo(tourSeconds, 1));
    bubbles.at(number - 1) = bubble;
}

void Novel::shrinkBubble(int number) {
    // Bubbles are held weakly, so one that never grew or has already been destroyed gives null
    // here and is left alone.
    if (const auto bubble = bubbles.at(number - 1).lock()) {
        bubble->run(sequence(scaleTo(tourSeconds, shrunkScale), removeSelf()));
    }
}

void Novel::refuseRoom(Room room, Button& sender) {
    buttonMotion(sender, roomButtonScale, room == Room::library ? SeCue::PAGE1 : SeCue::ORGEL1);
    textLabel->setText("まだ説明している最中だ。");
    // lineText is read when the delay ends, not at the press. If the story has moved on by then,
    // the new line is written again instead of the old one coming back.
    runStep(*this, sequence(delay(refusalSeconds), call([this] { textLabel->setText(lineText); })));
}

}  // namespace orlena
