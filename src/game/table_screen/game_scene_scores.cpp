// The end of a game. After the result, the user's score and then his balance are each held against the city's
// leaderboard and published if they make it; he is congratulated when one of them has.

#include <utility>

#include "base/chips.h"
#include "base/format.h"
#include "game/platform/payment_manager.h"
#include "game/popups/congratulations_popup.h"
#include "game/table_screen/game_scene.h"
#include "game/table_screen/widgets/result_sprite.h"
#include "game/web/score_manager.h"

namespace sanvoria {
namespace {

constexpr int kGameScoreBoard = ScoreManager::kGameScoreBoard;
constexpr int kBalanceBoard = ScoreManager::kBalanceBoard;

Score entryOf(const Player& player, std::int64_t amount) {
    return {player.name,       amount, /*publishedAt=*/0, player.avatar_index, player.avatar_mode,
            player.picture_url};
}

/// Whether the entry is a gain that makes the board's list of the last 24 hours.
bool ranks(int board, const Score& entry) {
    return entry.score > 0 && ScoreManager::getInstance().computeUserRank(board, entry.score).front() > 0;
}

bool sessionScoreRanks() {
    return ranks(kGameScoreBoard, Session::getInstance().sessionScore);
}

}  // namespace

bool GameScene::userIsReading() const {
    return endOfGameShown_ || isOpen(Tag::Leaderboard);
}

void GameScene::onPopupRemoved() {
    Screen::onPopupRemoved();
    if (userIsReading()) return;
    if (std::exchange(resultWaits_, false)) return setUpResult();
    if (std::exchange(arrangementWaits_, false) && game_.state == State::SET_UP_CARD) onSetUpCard();
}

void GameScene::endGame() {
    // A state may be announced again; the end of the game that is shown keeps its amounts.
    if (endOfGameShown_ || resultWaits_) return;
    setSessionScore();
    if (userIsReading()) {
        resultWaits_ = true;
    } else {
        setUpResult();
    }
}

void GameScene::onPlayerInfoReceived(const engine::Event& event) {
    if (gameEndBalanceRead_ || event.result() != kSucceeded) return;
    gameEndBalanceRead_ = true;
    Session::getInstance().balanceScore = entryOf(user_, user_.balance);
}

void GameScene::setSessionScore() {
    std::int64_t amount = 0;
    if (const Seat* own = client_.playerSession()) {
        amount = base::addChips(own->totalWin(),
                                client_.playerIsFirstPlace() ? game_.tableScheme.firstPlaceBonus : 0);
    }
    Session::getInstance().sessionScore = entryOf(user_, amount);
    // Until the account is read back after the settling, the balance is the one before this deal.
    Session::getInstance().balanceScore = entryOf(user_, user_.balance);
    gameEndBalanceRead_ = false;
}

void GameScene::setUpResult() {
    endOfGameShown_ = true;
    PaymentManager::getInstance().hideBanner();
    pop<ResultSprite>(Tag::Result, [this](Popup& result, int) {
        removeLayer(result);
        performRefreshScores();
    });
}

void GameScene::closeEndOfGame() {
    endOfGameShown_ = false;
    onPopupRemoved();
}

void GameScene::performRefreshScores() {
    // The score is not taken again here: the next game may have begun, with totals of zero.
    if (!client_.userIsOnTable()) return closeEndOfGame();
    request(ScoreManager::ON_SCORES_UPDATED,
            {.send = [this] { ScoreManager::getInstance().refresh(kGameScoreBoard, city(), ""); },
             .done =
                 [this] {
                     PaymentManager::getInstance().trackEvent(PaymentManager::SCORE_REACH);
                     sessionScoreRanks() ? performPublishScore() : performRefreshBalances();
                 },
             .failed =
                 [this] {
                     PaymentManager::getInstance().trackEvent(PaymentManager::SCORE_UNREACH);
                     performRefreshBalances();
                 }});
}

void GameScene::performPublishScore() {
    const auto goOn = [this] { performRefreshBalances(); };
    publish(kGameScoreBoard, Session::getInstance().sessionScore, /*overwrite=*/false, goOn, goOn);
}

void GameScene::performRefreshBalances() {
    if (!client_.userIsOnTable()) return closeEndOfGame();
    const bool scoreRanks = sessionScoreRanks();
    request(
        ScoreManager::ON_SCORES_UPDATED,
        {.send = [this] { ScoreManager::getInstance().refresh(kBalanceBoard, city(), user_.getSignature()); },
         .done =
             [this, scoreRanks] {
                 if (ranks(kBalanceBoard, Session::getInstance().balanceScore))
                     return performPublishBalance();
                 scoreRanks ? popCongratulations() : closeEndOfGame();
             },
         .failed = [this, scoreRanks] { scoreRanks ? popCongratulations() : popFinalNetworkProblem(); }});
}

void GameScene::performPublishBalance() {
    publish(
        kBalanceBoard, Session::getInstance().balanceScore, /*overwrite=*/true,
        [this] { popCongratulations(); }, [this] { popFinalNetworkProblem(); });
}

void GameScene::popFinalNetworkProblem() {
    closeEndOfGame();
    popNetworkProblem();
}

void GameScene::publish(int board, const Score& entry, bool overwrite, std::function<void()> done,
                        std::function<void()> failed) {
    const auto send = [this, board, entry, overwrite] {
        ScoreManager::getInstance().publishScore(board, city(), entry, user_.getSignature(), overwrite);
    };
    request(ScoreManager::ON_SCORE_PUBLISHED,
            {.send = send, .done = std::move(done), .failed = std::move(failed)});
    PaymentManager::getInstance().postScore(base::format("avatar_%d", entry.avatar_index), city(),
                                            entry.score);
}

void GameScene::popCongratulations() {
    PaymentManager::getInstance().hideBanner();
    pop<CongratulationsPopup>({Tag::Congratulations, kAbovePopupsZ}, [this](Popup& popup, int) {
        removeLayer(popup);
        closeEndOfGame();
    });
}

}  // namespace sanvoria
