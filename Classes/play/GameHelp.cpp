/*
 * Offers hints and skips, and carries them out once they are paid for. Both offers settle the
 * payment first, then show the matching dialog; a yes locks the board, charges a ticket or coins
 * and plays a cut-in before the help arrives. A video charges nothing and takes a detour:
 * watchVideoFor() notes the kind of help, and onAdReward() delivers it.
 */
#include "play/Game.h"

namespace orlena {
namespace {

/// The ways to pay for help. The first that the player can afford is offered.
enum class Payment { ticket, coins, video };

/// A kind of help: its price in coins, and the words with which it is offered.
struct Help {
    int coins;
    /// Of three in a row, one for each `Payment`.
    int firstDialog;
    int lineWithTicket;
    int lineWithoutTicket;
    int lineWhenTaken;

    Payment payment(std::int64_t tickets, std::int64_t purse) const {
        // With no ticket, a hint at 5 coins is paid in coins from a purse of 5, but by video from
        // one of 4.
        return tickets >= 1 ? Payment::ticket : purse >= coins ? Payment::coins : Payment::video;
    }
    int line(Payment how) const { return how == Payment::ticket ? lineWithTicket : lineWithoutTicket; }
    std::shared_ptr<Modal> dialog(Payment how) const {
        // Relies on the order of `Payment`: a hint opens dialog 3 for a ticket, 4 for coins and 5
        // for a video.
        return Modal::create("game", firstDialog + static_cast<int>(how));
    }

    // Takes the counts by reference, so the player's own stock changes.
    void charge(Payment how, std::int64_t& tickets, std::int64_t& purse) const {
        if (how == Payment::ticket) --tickets;
        if (how == Payment::coins) purse -= coins;
    }
};

constexpr Help hint{
    .coins = 5, .firstDialog = 3, .lineWithTicket = 32, .lineWithoutTicket = 35, .lineWhenTaken = 33};
constexpr Help skip{
    .coins = 10, .firstDialog = 6, .lineWithTicket = 36, .lineWithoutTicket = 217, .lineWhenTaken = 37};

/// zedoz grumbles at a skip that no can pays for.
int grumble() {
    return Kavel::getRand(166, 167);
}

}  // namespace

void Game::addHelpButtons() {
    const auto pressHint = [this](Button& sender) {
        if (!active()) return;
        const bool anyLeft = !board().hintsLeft().empty();
        buttonMotion(sender, tabScale, anyLeft ? SeCue::ORGEL1 : SeCue::WAND1);
        if (anyLeft) offerHint();
    };
    hudMenu_->add(button("res/game/hint.png", pressHint), edgeTab(0.9, 0));
    addHudButton("res/game/pass.png", edgeTab(0.9, 1), [this] { offerSkip(); });
}

void Game::offerHint() {
    // Settled once and captured, so that the spoken line, the dialog and the charge agree.
    const Payment payment = hint.payment(bridgeData->candle, bridgeData->coin);
    const auto take = [this, payment](Modal& dialog) {
        dialog.accept(SeCue::ORGEL1, tabScale);
        // Only the yes that finds the board ready goes on. It also clears the flag, which makes
        // touchCell() ignore the board and a second yes end here, before anything is charged.
        if (!std::exchange(boardReady, false)) return;
        createVavuzevTalk(hint.lineWhenTaken);
        if (payment == Payment::video) return watchVideoFor(AdKind::hint);
        hint.charge(payment, bridgeData->candle, bridgeData->coin);
        changeItem();
        cutIn(Cast::rezu, [this] { answerShow(); });
    };
    createVavuzevTalk(hint.line(payment));
    popIn(hint.dialog(payment), dialogZ)->setYes(take, voice::neverMind, voice::neverMind);
}

void Game::offerSkip() {
    const Payment payment = skip.payment(bridgeData->can, bridgeData->coin);
    const auto take = [this, payment](Modal& dialog) {
        payment == Payment::ticket ? dialog.accept(SeCue::RESET) : dialog.accept(SeCue::ORGEL1, tabScale);
        if (!std::exchange(boardReady, false)) return;
        createVavuzevTalk(skip.lineWhenTaken);
        if (payment != Payment::ticket) delayPlayVoice(1.9, grumble());
        // Returns before the charge; the skip then waits for onAdReward().
        if (payment == Payment::video) return watchVideoFor(AdKind::skip);
        skip.charge(payment, bridgeData->can, bridgeData->coin);
        changeItem();
        cutIn(Cast::zedoz, [this] { stagePass(); });
    };
    const auto decline = [this](Modal&) { createVavuzevTalk(voice::neverMind); };
    createVavuzevTalk(skip.line(payment));
    popIn(skip.dialog(payment), dialogZ)->setYes(take, voice::neverMind, voice::neverMind, decline);
}

void Game::watchVideoFor(AdKind reward) {
    cutIn(Cast::rezu, [this, reward] {
        // There is one reward callback for both kinds of help, so the kind must be set before the
        // video starts.
        adKind = reward;
        showVideo();
    });
}

void Game::onAdReward() {
    adKind == AdKind::hint ? answerShow() : stagePass();
}

void Game::answerShow() {
    if (finished) return;
    const std::vector<GridPos> hidden = board().hintsLeft();
    // Keeps the draw below in range: 3 hidden cells give an index from 0 to 2, but none would give
    // 0 to -1.
    if (hidden.empty()) return;
    const GridPos pos = hidden.at(Kavel::getRand(0, static_cast<int>(hidden.size()) - 1));
    boardArea->tile(pos).usedHint();
    checkSelect(pos, 1, Change::hint);
    // The revealed cell may be the one that solves the board.
    clearCheck();
}

}  // namespace orlena
