/*
 * Shows a city's ranking for one board over three periods. The constructor and each tab press ask
 * the shared `ScoreManager` for fresh scores; its event then brings the answer, which is copied
 * into `lists_` before the table is reloaded. The selected period only chooses which list of that
 * copy is read.
 */
#include "game/popups/world_leaderboard_popup.h"

#include <array>

#include "base/time_stamp.h"
#include "game/core/session.h"
#include "game/core/utils.h"
#include "game/popups/tab_bar.h"
#include "rules/table_scheme.h"

namespace sanvoria {
namespace {

/// From the popup's centre.
constexpr struct WorldLeaderboardLayout {
    float listHeight = 600;
    engine::Size tab{187, 98};
    /// The city's title, above the board's own where the screen has room.
    engine::Point cityTitle{0, 497};
} kLayout{};

// Pointers to members, indexed by `period_`, so their order must match the tabs' order in
// `setUpToggles`: tab 1 is "last_7_days" and picks `last7Days`.
constexpr std::array kPeriods{&Leaderboard::last24Hours, &Leaderboard::last7Days, &Leaderboard::last30Days};

// The user is known by signature, not by name, so a namesake is not marked.
bool isUsers(const Score& entry) {
    return entry.player_signature == Session::getInstance().player.getSignature();
}

}  // namespace

WorldLeaderboardPopup::WorldLeaderboardPopup(int board, int city) : board_(board), city_(city) {
    setUpTableView(kLayout.listHeight);
    setUpToggles();
    setUpTitles();

    // What the client holds may be another city's, and a failed refresh would show it.
    ScoreManager& client = ScoreManager::getInstance();
    client.gameScores = client.balances = {};
    // Listening starts before the first request, so that its answer cannot be missed.
    listen(ScoreManager::ON_SCORES_UPDATED, [this](const engine::Event&) { onScoresUpdated(); });
    refresh();
}

void WorldLeaderboardPopup::setUpToggles() {
    const auto onTab = [this](std::size_t tab) {
        period_ = tab;
        refresh();
    };
    add<TabBar>({.at = {0, TabBar::kPopupY}, .z = 1},
                std::vector<std::string_view>{"last_24_hours", "last_7_days", "last_30_days"}, onTab,
                kLayout.tab, /*sound=*/nullptr);
}

void WorldLeaderboardPopup::setUpTitles() {
    if (!Utils::smallerThan3To2())
        addTitle(poker::cityNumbered(city_).titlePicture).setPosition(kLayout.cityTitle);
    addTitle("leaderboard_title.png");
}

void WorldLeaderboardPopup::refresh() {
    showSpinner();
    ScoreManager::getInstance().refresh(board_, city_, "");
}

void WorldLeaderboardPopup::onScoresUpdated() {
    hideSpinner();
    const ScoreManager& client = ScoreManager::getInstance();
    // A copy, so that the row count and the rows keep agreeing when the shared lists are cleared
    // or refilled. Any board but the game score board shows balances.
    lists_ = board_ == ScoreManager::kGameScoreBoard ? client.gameScores : client.balances;
    reload(scores(), isUsers);
}

const std::vector<Score>& WorldLeaderboardPopup::scores() const {
    // The tabs give 0 to 2; `at` throws for anything else instead of reading past the array.
    return lists_.*kPeriods.at(period_);
}

void WorldLeaderboardPopup::fillRow(ResultPlayerSprite& row, std::size_t index) const {
    const Score& entry = scores()[index];
    row.setName(entry.name);
    if (entry.avatar_mode == Player::AvatarMode::SYSTEM_AVATAR) {
        row.setAvatarIndex(entry.avatar_index);
    } else {
        row.setAvatarUrl(entry.getSignature(), entry.picture_url);
    }
    // The row's line for an occupation carries the time of the score here, in local time.
    row.setOccupation(base::formatLocalTime(entry.published_at, "%Y-%m-%d %H:%M:%S"));
    row.setBalance(entry.score, /*animated=*/false, /*withSign=*/board_ == ScoreManager::kGameScoreBoard);
    row.setSelected(isUsers(entry));
}

}  // namespace sanvoria
