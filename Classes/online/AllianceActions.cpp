/*
 * Carries out what the player decides about an alliance: joining, leaving or deleting. Joining and
 * deleting are first confirmed in a dialog, then sent as a request. A reply that can be used opens
 * a result dialog, and its OK asks for the own alliance again, which renews the id and the leader
 * flag used by later requests.
 */
#include "online/Alliance.h"
#include "online/AllianceDetail.h"
#include "online/AlliancePass.h"

namespace orlena {
namespace {

constexpr int dialogZ = 10;
constexpr int deletionZ = 15;

/// What the server says to a request to join.
namespace change {
constexpr int full = 0;
constexpr int wrongPassword = 1;
constexpr int done = 2;
}  // namespace change

const char* changeText(int result) {
    switch (result) {
        case change::done: return "同盟変更完了";
        case change::wrongPassword: return "同盟変更失敗\nパスワードが違います";
        // Also taken for a result that has no name above: 5 would give the same text as full, but
        // without the motion that showChangeResult runs for 0 and 1.
        default: return "Alliance変更失敗\n人数が上限に達しています";
    }
}

void lowerText(Modal& dialog) {
    dialog.setStringPosition(dialog.getWinSize().fraction(0.5, 0.44));
}

}  // namespace

void Alliance::selectList(const AllianceDetail& row) {
    // The lists leave out the own alliance, but only by the id known when they were filled. A list
    // that came before that id, or before a change of alliance, can still hold it.
    if (row.getRid() == ownAllianceId) return popIn(Modal::create("alliance", 5), dialogZ)->setOk();

    // The id is copied, because a new search may remove the row while the dialog is open.
    const auto join = [this, id = row.getRid()](Modal& dialog, const std::string& pass) {
        changeAlliance(id, pass);
        getPlayerAlliance(true);
        dialog.modalDelete();
    };
    const std::string question = "『" + row.getAllianceName() + "』に\n変更しますか？";
    if (row.getPass()) {
        const auto dialog = popIn(AlliancePass::create(), dialogZ);
        dialog->setTitle("同盟変更");
        dialog->setString(question + "\nパスワードを\n入力してください");
        // The password is read when the player agrees, not now. The dialog owns this handler, so
        // it is captured by reference to avoid a cycle.
        dialog->setYes([join, &typed = *dialog](Modal& self) { join(self, typed.getAlliancePass()); });
    } else {
        const auto dialog = popIn(Modal::create(), dialogZ);
        dialog->setTitle("同盟変更");
        dialog->setString(question);
        dialog->setYes([join](Modal& self) { join(self, ""); });
    }
}

void Alliance::changeAlliance(int id, const std::string& pass) {
    post(endpoint::changeAlliance,
         {{"alliance", std::to_string(id)}, {"preAlliance", std::to_string(ownAllianceId)}, {"pass", pass}},
         [this](const Reply& reply) {
             // A reply without this number opens no dialog.
             if (const auto result = reply.number("success")) showChangeResult(*result);
         });
}

void Alliance::showChangeResult(int result) {
    openResult()->setString(changeText(result));
    if (result == change::full || result == change::wrongPassword) run(MoveKavel::moveBlockMotion());
}

void Alliance::confirmDeletion() {
    const auto dialog = popIn(Modal::create("alliance", 4), deletionZ);
    lowerText(*dialog);
    dialog->setYes([this](Modal& self) {
        deleteAlliance();
        self.modalDelete();
    });
}

void Alliance::deleteAlliance() {
    post(endpoint::delAlliance, {{"alliance", std::to_string(ownAllianceId)}}, [this](const Reply& reply) {
        if (!reply.succeeded()) return;
        // The stored password belonged to the deleted alliance, and the leader's button on the own
        // panel would go on showing it.
        account().setAlliancePass("");
        showResult("同盟削除", "同盟を削除しました。");
    });
}

void Alliance::withdrawalAlliance() {
    post(endpoint::withdrawalAlliance, {{"alliance", std::to_string(ownAllianceId)}},
         [this](const Reply& reply) {
             if (reply.succeeded()) showResult("同盟退会", "同盟を退会しました。");
         });
}

std::shared_ptr<Modal> Alliance::openResult() {
    auto dialog = popIn(Modal::create(), dialogZ);
    // Runs after the reply that opened the dialog, so the new request sees the outcome of the
    // join, founding, leaving or deletion.
    dialog->setOk([this](Modal&) { getPlayerAlliance(true); });
    return dialog;
}

void Alliance::showResult(std::string title, std::string text) {
    const auto dialog = openResult();
    dialog->setTitle(std::move(title));
    dialog->setString(std::move(text));
    lowerText(*dialog);
}

}  // namespace orlena
