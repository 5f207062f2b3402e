/*
 * Deletes the player's online scores and then makes the device forget the account. A confirmed
 * question leads to a prompt with a random code, and the exact code starts one deletion for each
 * of two boards. The answers are gathered by a counter and a failure flag, which settle on a
 * single notice. Only the success notice leads on to the reset and the start route.
 */
#include <utility>

#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/frontend/main_scene.h"
#include "game/web/score_manager.h"
#include "game/web/web_player_manager.h"
#include "game/widgets/popup_sprite.h"

namespace sanvoria {
namespace {

constexpr std::size_t kCodeLength = 6;

/// The device forgets the account whatever the service answers.
void resetAccount() {
    WebPlayerManager::getInstance().destroyPlayer();

    Session& session = Session::getInstance();
    // The player turns into the guest and the settings fall back to their defaults before the
    // save.
    session.player.player_id = Player::kGuestId;
    session.player.email.clear();
    session.player.password.clear();
    session.settings = {};
    session.save();
    session.loginRoute = Session::LoginRoute::None;
    session.token.clear();
    Routes::getInstance().toStart();
}

}  // namespace

void MainScene::popAskDeleteScores() {
    popQuestion(Tag::AskDeleteScores, translated("Do you delete scores?"),
                [this](PopupSprite& question, int button) {
                    if (button == PopupSprite::kYes) askForResetCode();
                    removeLayer(question);
                });
}

void MainScene::askForResetCode() {
    resetCode_ = Utils::randomString(kCodeLength);
    askForText(translated("Please enter:") + "\n" + resetCode_,
               [this](const std::string& text) { onDeleteScoresTextReceived(text); });
}

void MainScene::onDeleteScoresTextReceived(const std::string& text) {
    // The comparison is exact, so a mistyped code ends here before a deletion is sent.
    if (text != resetCode_) return popDeleteScoreFailure();
    for (const int board : {ScoreManager::kGameScoreBoard, ScoreManager::kBalanceBoard}) {
        ++deletionsUnderWay_;
        ScoreManager::getInstance().deleteScores(board, Session::getInstance().player.getSignature());
    }
}

/// Success needs both boards: once the account is gone, nobody can delete the scores that are left.
void MainScene::onScoreDeleted(bool succeeded) {
    // A stray answer would otherwise take the count to -1 and show a result.
    if (deletionsUnderWay_ == 0) return;
    if (!succeeded) deletionFailed_ = true;
    // Two deletions count 2: the first answer leaves 1 and returns, the second reaches 0 and
    // reports.
    if (--deletionsUnderWay_ > 0) return;
    // One failure among the two is enough for the failure notice; the exchange clears the flag for
    // the next attempt.
    std::exchange(deletionFailed_, false) ? popDeleteScoreFailure() : popDeleteScoreSuccess();
}

void MainScene::popDeleteScoreSuccess() {
    popNotice(Tag::DeleteScoreSuccess, translated("Delete score success"),
              [](PopupSprite&, int) { resetAccount(); });
}

void MainScene::popDeleteScoreFailure() {
    popNotice(Tag::DeleteScoreFailure, translated("Delete score failure"));
}

}  // namespace sanvoria
