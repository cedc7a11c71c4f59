/*
 * Chooses and carries out the random player's deeds, and finds its way back to the hub. Every
 * choice comes from the one seeded generator, so an added or dropped draw changes all that follows
 * for that seed. The deeds read the current screen, pick a point or a board cell and pass the
 * input to the game, noting most of it for a failure report. Counts of visits and presses last as
 * long as the player does, and the presses steer it towards buttons that it has used less.
 */
#include "tests/robustness/RandomPlayer.h"

#include <fmt/ranges.h>

#include "framework/HubFrame.h"
#include "framework/SceneFlow.h"

namespace orlena {

using driver::Screen;
using driver::ScreenNode;

void RandomPlayer::note(std::string deed) {
    constexpr std::size_t remembered = 30;
    deeds_.push_back(std::move(deed));
    // The oldest deed goes once there are 31, so a report shows at most the last 30.
    if (deeds_.size() > remembered) deeds_.pop_front();
}

std::string RandomPlayer::lastDeeds() const {
    return fmt::format("{}", fmt::join(deeds_, "; "));
}

void RandomPlayer::tap(Vec2 point) {
    note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    ++touches_;
    game_.tap(point);
}

void RandomPlayer::drag() {
    // Coordinates from anywhere() begin at -30, so a drag can start or end off the screen.
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    note(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
    ++touches_;
    game_.drag(from, to, 1 + below(8));
}

Vec2 RandomPlayer::someButton(const Screen& screen) {
    // Mostly one of the frontmost layer, since an overlay leaves only its own alive.
    const auto front = below(6) == 0 ? nullptr : ScreenTest::layer<Layer>();
    // Climbs from the button until it meets the front layer or runs out of parents. When `front`
    // is null, as in one call of six, the climb ends at null for each button, so they all count as
    // in front.
    const auto inFront = [&](const ScreenNode& candidate) {
        const Node* node = candidate.node.lock().get();
        while (node != nullptr && node != front.get()) node = node->parent();
        return node == front.get();
    };
    std::vector<const ScreenNode*> buttons;
    for (const ScreenNode& node : screen.nodes) {
        if (node.button && Rect{{}, frame::size}.contains(node.at) && inFront(node)) buttons.push_back(&node);
    }
    // The choice below needs at least one button, as it takes the first or the smallest of the
    // list.
    if (buttons.empty()) return anywhere();

    // Mostly the one that it has pressed least, so that it gets beyond the buttons that are always there.
    const std::string place = screen.overlays.empty() ? screen.scene : screen.overlays.back();
    // Gives out a reference, so the same lambda serves for comparing and for counting; a button
    // not seen before starts at 0. Buttons with the same picture in the same place share one
    // count.
    const auto presses = [&](const ScreenNode* node) -> long& { return presses_[place + node->name]; };
    // min_element takes the first of equals, so without the shuffle ties would go to the same
    // button each time.
    std::ranges::shuffle(buttons, random_);
    const ScreenNode* chosen =
        below(3) == 0 ? buttons.front() : *std::ranges::min_element(buttons, {}, presses);
    ++presses(chosen);
    return chosen->at;
}

void RandomPlayer::setOut() {
    // The library fills three of the six places and so comes up half the time; the others have one
    // chance in six each.
    const auto room =
        std::array{Room::stage, Room::library, Room::library, Room::library, Room::shop, Room::options}.at(
            below(6));
    tap({roomButtonX(room), 43});
    game_.wait(0.1 * below(8));
    // One of three heights: 818, 704 or 590.
    if (room == Room::stage) tap({320, 818 - 114 * below(3)});
    if (room != Room::library) return;

    const double extraEntry = 0.29;
    // Half of the draws give the extra entry. Comparing it with != below is exact, as both sides
    // come from the same constant.
    const double entry = std::array{0.65, 0.53, extraEntry, extraEntry, extraEntry, 0.17}.at(below(6));
    game_.wait(0.7);
    tap(frame::at(0.5, entry));
    if (entry != extraEntry) return;
    game_.wait(0.7);
    tap({320, 774 - 132 * below(3)});
    game_.wait(0.1 * below(6));
    if (below(2) == 0) tap({320, below(3) == 0 ? 290 : 420});
}

// Returns false when there is no board that can be played now. True means that it tried, even if
// the game ended or left the scene halfway.
bool RandomPlayer::solveBoard() {
    const auto game = ScreenTest::layer<Game>();
    if (!game || !game->active() || ScreenTest::screen().changing || !ScreenTest::overlays().empty())
        return false;
    note("solve");
    const auto pressNumber = [this](int number) {
        for (const ScreenNode& key :
             ScreenTest::findAll(ScreenNode::Kind::picture, fmt::format("res/game/select{}.png", number)))
            tap(key.at);
    };
    for (const GridPos pos : wholeGrid) {
        // Read anew for each cell, since the taps before it change the board and can even end the
        // game.
        const Cell cell = game->boardView().board()[pos];
        if (!game->running() || flow::changing()) break;
        if (!game->active() || !cell.isOpen() || cell.selectNo == cell.answerNum) continue;
        // A marked cell is cleared first. With the answer 3 that makes: 1, eraser, tap, then 1, 3,
        // tap.
        for (const int number :
             cell.mark ? std::vector{eraser, cell.answerNum} : std::vector{cell.answerNum}) {
            // Number 1 first, so that the eraser is never pressed thrice in a row.
            pressNumber(1);
            pressNumber(number);
            tap(game->boardView().centreOf(pos));
            game_.wait(0.3);
        }
    }
    return true;
}

void RandomPlayer::doSomething() {
    const Screen screen = ScreenTest::screen();
    // An overlay hides the scene's own name here, so time spent in a dialog counts for the dialog.
    ++visits_[screen.overlays.empty() ? screen.scene : screen.overlays.back()];

    // The bounds add up: 48 in a hundred are single taps on a button, 10 double taps, 6 holds and
    // 20 taps anywhere. The last 4 are plain pauses.
    const int whim = below(100);
    if (whim < 48) {
        tap(someButton(screen));
    } else if (whim < 58) {
        const Vec2 point = someButton(screen);
        // Both taps go to the same point with no wait between them, so the second meets whatever
        // the first has just set off.
        tap(point);
        tap(point);
    } else if (whim < 64) {
        // Held while other things happen.
        const Vec2 point = someButton(screen);
        note(fmt::format("hold {:.0f} {:.0f}", point.x, point.y));
        ++touches_;
        game_.driver().down(point);
        game_.wait(0.1 * below(6));
        game_.driver().up(point);
    } else if (whim < 84) {
        tap(anywhere());
    } else if (whim < 89) {
        drag();
    } else if (whim < 90) {
        game_.driver().wheel(anywhere(), static_cast<float>(below(9) - 4));
    } else if (whim < 92) {
        // Enter follows in half of the cases, and only if type() reports that the text was taken.
        if (game_.driver().type(
                std::array{"魔女", "12", "'; --", "\xff", "あいうえおかきくけこさしすせそ"}.at(below(5))) &&
            below(2) == 0) {
            game_.driver().enter();
        }
    } else if (whim < 93) {
        note("background");
        game_.driver().background();
        game_.wait(0.1);
        game_.driver().foreground();
    } else if (whim < 96) {
        solveBoard();
    } else {
        game_.wait(0.1 * below(20));
    }
    if (below(3) == 0) game_.wait(0.05 * below(8));
}

bool RandomPlayer::tapAWayOut(const Screen& screen) {
    static const std::vector<std::string_view> waysOut{
        "res/dialog/yes.png", "res/dialog/cancel.png", "res/novel/cancel.png", "res/library/back.png",
        "res/novel/skip.png", "res/novel/back.png",    "res/game/home2.png",   "res/game/home.png",
        "res/game/next.png",  "res/extra/finish2.png", "res/extra/home.png",   "res/extra/finish.png"};
    std::vector<Vec2> found;
    for (const ScreenNode& node : screen.nodes) {
        if (node.button && node.inSight() && std::ranges::count(waysOut, node.name) > 0)
            found.push_back(node.at);
    }
    // below() must not be called with 0, as its range would then end before it begins.
    if (found.empty()) return false;
    tap(found[below(static_cast<int>(found.size()))]);
    return true;
}

bool RandomPlayer::findTheHub() {
    // With 0.8 seconds before each look, 400 attempts give the game at least 320 seconds to come
    // home.
    for (int attempt = 0; attempt < 400; ++attempt) {
        game_.wait(0.8);
        const Screen screen = ScreenTest::screen();
        if (screen.changing) continue;
        if (screen.scene == "Home" && screen.overlays.empty() && BridgeData::sharedData()->titlePass) {
            tap({roomButtonX(Room::home), 43});
            game_.wait(0.8);
            if (ScreenTest::hasPicture("res/home/ccb.png") && ScreenTest::overlays().empty()) return true;
        } else if (below(4) == 0 || (!solveBoard() && !tapAWayOut(screen))) {
            tap({320, 640});
        }
    }
    return false;
}

}  // namespace orlena
