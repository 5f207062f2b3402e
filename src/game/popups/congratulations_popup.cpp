/*
 * Writes one message from the `Session`'s two scores and shows it in a single label. Each score
 * passes through `achievement`, which asks `ScoreManager` for the ranks and adds them as lines.
 * All of it is read once, in the constructor.
 */
#include "game/popups/congratulations_popup.h"

#include <array>

#include "game/core/audio_manager.h"
#include "game/core/translation.h"
#include "game/web/score_manager.h"

namespace sanvoria {
namespace {

/// Of the message, around the popup's centre.
constexpr engine::Size kAchievementsBox{559, 712};

/// In the order of `ScoreManager::computeUserRank`.
constexpr std::array kPeriods{" in last 24 hours", " in last 7 days", " in last 30 days"};

/// The amount, and a line for each list of the board that it makes.
std::string achievement(std::string_view heading, int board, std::int64_t amount) {
    std::string text = translated(heading) + Utils::convertToSignedDollar(amount);
    // Zero or a loss is shown without any rank.
    if (amount <= 0) return text;

    const std::vector<int> ranks = ScoreManager::getInstance().computeUserRank(board, amount);
    for (std::size_t period = 0; period < kPeriods.size(); ++period) {
        // A rank of 0 gets no line: ranks of 0, 12 and 40 give "Rank no.12 in last 7 days" and
        // "Rank no.40 in last 30 days", before translation.
        if (ranks[period] == 0) continue;
        text += translated("\nRank no.") + std::to_string(ranks[period]) + translated(kPeriods[period]);
    }
    return text;
}

std::string message() {
    const Session& session = Session::getInstance();
    return achievement("You score ", ScoreManager::kGameScoreBoard, session.sessionScore.score) + "\n\n" +
           achievement("Your balance ", ScoreManager::kBalanceBoard, session.balanceScore.score);
}

}  // namespace

CongratulationsPopup::CongratulationsPopup() {
    loadSheets({"congratulations"});
    addTitle("congratulations_title.png");
    addFrame();
    addBottomButton("next");
    addLabel(message(), {.size = 40, .box = kAchievementsBox});
    AudioManager::getInstance().playEffect("kids_congratulations.mp3");
}

}  // namespace sanvoria
