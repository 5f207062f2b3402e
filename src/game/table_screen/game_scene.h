#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/audio_manager.h"
#include "game/core/session.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/table_screen/widgets/bet_sprite.h"
#include "game/table_screen/widgets/card_sprite.h"
#include "game/table_screen/widgets/player_sprite.h"
#include "game/widgets/screen.h"

namespace sanvoria {

class ChipMenuSprite;
class InfoSprite;
class ProgressSprite;
class SetUpCardSprite;

/// The table screen. It drives the table client once a frame and shows the client's table as the user sees it
/// from his seat. It decides nothing about the game: each of the user's actions changes the client's copy at
/// once, and is then sent to the service.
class GameScene : public Screen {
public:
    static std::shared_ptr<engine::Node> createScene() { return std::make_shared<GameScene>(); }

    GameScene();

private:
    using State = ChinesePokerGame::State;
    using Seat = ChinesePokerPlayerSession;

    static constexpr int kSeats = ChinesePokerGame::kSeats;

    enum class Tag {
        Alert = 1003,
        SetUpCard = 1004,
        Result = 1005,
        AskQuit = 1006,
        BuyIn = 1008,
        Leaderboard = 1009,
        ChatRoom = 1010,
        PlayerCard = 1011,
        NetworkProblem = 1012,
        NotEnoughBalance = 1013,
        PositionOccupied = 1014,
        BuyChips = 1015,
        Congratulations = 1016,
        OutOfChips = 1017,
        TableClosed = 1018,
    };

    // The z-orders above the felt, on which the cards and bets lie.
    static constexpr int kPanelZ = 1;
    static constexpr int kControlZ = 2;
    static constexpr int kAbovePopupsZ = PopupSlot::kUsualZ + 1;

    /// A seat of the game, and the widgets that show it just now.
    struct SeatView {
        Seat& seat;
        bool isBanker;
        int screenSeat;
        PlayerSprite& panel;
        CardSprite& fan;
        BetSprite& bet;
    };

    struct Countdown {
        float elapsed = 0;
        int target = 0;
    };

    // Set-up and layout (game_scene.cpp).

    void setUpBatchNodes() override;
    void setUpBackground();
    void setUpLabels();
    void setUpSeats();
    void setUpChatMenu();
    void setUpToolMenu();
    void setUpCallbacks();
    /// Of the info bar and the chip menu, which take turns at the foot of the table.
    Placement barPlacement() const;

    // What the screen shows, whatever the state (game_scene_refresh.cpp).

    /// A seated user sees himself at the bottom, anybody else the first seat.
    int uiIndexFromSessionIndex(int index) const;
    SeatView seatView(int index);
    std::array<SeatView, kSeats> seatViews();
    bool userIsBanker() const;
    /// Neither seated nor waiting for a seat.
    bool userIsWatching() const;

    void updateScreen();
    void updateToolMenu();
    void updatePlayers();
    void showOccupant(const SeatView& view);
    void updateBets();
    void updateCards();
    void updateInfo();
    void setFansVisible(bool visible);
    void showMessage(const std::string& name, const std::string& text);

    void showInfo(const std::string& text);
    void removeInfo();
    void showSeatSelection(bool voice);
    /// A countdown that is already shown goes on as it is.
    void setUpProgressSprite(int target, float start);
    void removeProgressSprite();
    /// Of the betting or the arranging, by the service's clock.
    /// None when the service has not said when the phase began.
    std::optional<int> secondsLeftInPhase() const;
    /// Whether the service has stopped waiting for the user's bet or cards, and has placed them for him.
    bool serviceHasPlayedForUser() const;
    /// For a user who has not seen the phase begin.
    void showTimeLeft();
    /// A countdown stands still in the background, but the service's time does not. Each that is shown
    /// keeps to the table's clock.
    void catchUpCountdown();
    void catchUp(ProgressSprite& countdown) const;
    void showBanner();
    void requestBanner();
    void withdrawBanner();

    // The states of a deal (game_scene_states.cpp). A state may be announced many times.

    void onGameUpdated();
    /// Takes away whatever a deal has left behind whose end the screen has missed.
    void clearDeal();
    void endBetting();
    void onWaitPlayer();
    void onShuffle();
    void onWaitBet();
    void askForBet();
    void onBetTimeout();
    void onSetUpCard();
    /// Unless the user is reading, or the time for it is up; then the table shows the closed cards.
    void askForArrangement();
    void onCloseBanker();
    void onOpenBanker();
    /// Once a deal. Unless the opening is announced, the hand shows whole at once and without a word.
    void openBankerHand(bool announced);
    /// Every hand that the table has opened by its current state.
    void showOpenedHands();
    void onOpenPlayer();
    void onShowResult();
    void onSettleAmount();

    // The user's actions (game_scene_actions.cpp).

    /// A request about this table, with three attempts. Without a step for refusals, it says that the table
    /// has closed.
    void requestAtTable(std::string_view event, RetriedRequest::Steps steps);
    void onPlayerButton(int screenSeat, int button);
    void sit(int position);
    void onPlayerSit();
    void performSitOnline(int position);
    void undoSit(int position);

    void setUpChipMenu();
    void updateChipMenu();
    void removeChipMenu();
    void onChipMenuButton(int button);
    void onConfirmButton();
    void confirmBet(std::int64_t bet);
    void performConfirmBet(int userID, std::int64_t bet);
    void undoBet();

    void popBuyIn();
    void buyIn(std::int64_t balance);
    void adjustBalanceTo(std::int64_t balance);
    void performAdjustBalanceTo(int userID, std::int64_t oldBalance, std::int64_t newBalance);

    void setUpSetUpCard();
    void onSetUpCardButton(SetUpCardSprite& layer);
    void performSetUpCards(int userID, poker::NaturalType natural, const poker::CardList& cards);

    // Popups, and leaving the table (game_scene_popups.cpp).

    void setUpAlert(const std::string& text);
    void popNetworkProblem();
    /// Then back to the table choice: the table is gone for good.
    void popTableClosed();
    void popPositionOccupied();
    void popNotEnoughBalance();
    /// When the seat has gone to a robot because its chips could not cover the least bet.
    void popOutOfChips();
    /// A question whose yes opens the store and whose no leaves for the main menu.
    void popStoreOrMenu(Tag tag, std::string_view textKey);
    void popBuyChips();
    void popLeaderboard();
    void popChatRoom();
    void popPlayer(const Player& player);
    void closeSetUpCardLayerIfNeeded() { removeLayer(Tag::SetUpCard); }
    void closeBuyIn() { removeLayer(Tag::BuyIn); }

    void setUpAskQuit();
    void performStandUp() const;
    void performNextTable() const;

    // The end of a game (game_scene_scores.cpp). From the result to the congratulations it is on screen, and
    // the next game waits: nothing opens over it, and what the user would be asked the service does for him.

    /// Reading the end of a game, or the standings.
    bool userIsReading() const;
    /// What waited for the reader opens once he has done.
    void onPopupRemoved() override;
    void endGame();
    /// The amount that the game ended with, which the next game's first deal must not change.
    void onPlayerInfoReceived(const engine::Event& event);
    void setSessionScore();
    void setUpResult();
    void closeEndOfGame();
    void performRefreshScores();
    void performPublishScore();
    void performRefreshBalances();
    void performPublishBalance();
    void publish(int board, const Score& entry, bool overwrite, std::function<void()> done,
                 std::function<void()> failed);
    void popCongratulations();
    /// The last step of the end of a game, when it fails.
    void popFinalNetworkProblem();
    int city() const { return poker::TableScheme::cityOf(game_.tableScheme.id); }

    ChinesePokerManager& client_ = ChinesePokerManager::getInstance();
    ChinesePokerGame& game_ = client_.game;
    const Player& user_ = Session::getInstance().player;
    AudioManager& audio_ = AudioManager::getInstance();
    /// The table's look.
    const int tableIndex_;

    // By screen seat.
    std::array<PlayerSprite*, kSeats> playerSprites_{};
    std::array<CardSprite*, kSeats> fanSprites_{};
    std::array<BetSprite*, kSeats> betSprites_{};

    engine::Label* gameIndexLabel_ = nullptr;
    engine::Label* gameIDLabel_ = nullptr;
    engine::Node* toolMenu_ = nullptr;

    // Null while they are not shown.
    InfoSprite* infoSprite_ = nullptr;
    ChipMenuSprite* chipMenu_ = nullptr;
    ProgressSprite* progressSprite_ = nullptr;

    /// Where the arranging layer's countdown stood when the user handed his cards in.
    Countdown savedProgress_;
    int shownDeal_ = game_.game_index;
    /// The chips of the user's seat when it was last seen; none while he is not seated.
    std::optional<std::int64_t> seatedChips_;
    bool betTimerStarted_ = false;
    /// The banker's hand is opened once a deal.
    enum class BankerHand { Closed, Opening, Open };
    BankerHand bankerHand_ = BankerHand::Closed;
    bool bannerShown_ = false;
    // The end of a game.
    bool endOfGameShown_ = false;
    bool resultWaits_ = false;
    bool arrangementWaits_ = false;
    bool gameEndBalanceRead_ = true;
};

}  // namespace sanvoria
