#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/instance.h"
#include "base/json.h"
#include "engine/events/subscription.h"
#include "engine/net/socket_io_client.h"
#include "game/core/retried_request.h"
#include "game/core/web_request.h"
#include "game/table_client/chinese_poker_game.h"
#include "game/table_client/table_events.h"
#include "game/table_client/timed_phases.h"

namespace sanvoria {

/// The table client. It holds the device's copy of the current table, follows it through the states of a
/// deal, sends the user's actions to the game service, and tells the screens of it all through `TableEvents`.
///
/// Requests return at once, and only those of settling are repeated by the client itself. "The user" is the
/// `Session`'s player. Main thread only.
class ChinesePokerManager : public TableEvents, public engine::SocketIoDelegate {
public:
    using State = ChinesePokerGame::State;
    using Seat = ChinesePokerPlayerSession;

    /// Values of `localMode`. Any other is a local table at which no robot sits down or bets.
    static constexpr int kOnline = 0;
    static constexpr int kLocalWithRobots = 1;
    /// Polling alone never leaves the device this many seconds behind the service; time in the background
    /// does.
    static constexpr int kLongestLag = 8;

    static ChinesePokerManager& getInstance() { return base::instance<ChinesePokerManager>(); }

    ChinesePokerManager();
    ChinesePokerManager(const ChinesePokerManager&) = delete;
    ChinesePokerManager& operator=(const ChinesePokerManager&) = delete;

    /// Forgets the current table, and takes the straight ranking for the next from the user's settings.
    void resetGame();
    /// Posts ON_GAME_UPDATED when forced, or when the table's state is not the one announced last.
    void sendNotificationIfNeeded(bool force);

    // Entry

    /// Asks for a table of that scheme other than the given ones: ON_GAME_ID_RECEIVED.
    void getGameID(int tableSchemeID, int exceptGameID, const std::vector<int>& exceptGameIDs);
    /// Makes that table the current one: ON_GAME_ENTERED.
    void enter(int gameID);
    /// Measures `clockSkew`: ON_TIME_RECEIVED.
    void getTime();
    /// Fills `games`: ON_GAMES_RECEIVED.
    void getGames(int tableSchemeID);
    /// Leaves the table on the service: ON_PLAYER_QUIT_ONLINE. The caller resets the client afterwards.
    void quit();

    bool parseGameID(std::string_view text);
    bool parseTime(std::string_view text);
    bool parseGames(std::string_view text);

    // Document

    /// Applies a table document if it is about `requestedGameID` and its update time is not the one held.
    /// Otherwise it changes nothing and returns false.
    bool parseGame(std::string_view text);

    // Timeline

    /// One step, for every frame of the table screen. It sends at most one request.
    void run();
    /// How long ago the service began the current phase, by its own clock; none when it has not said.
    std::optional<int> secondsIntoPhase() const;
    /// How long the current state has lasted by the table's clock (see `stateSeenTime`).
    float phaseAge() const;

    // Polling. `notify` announces an accepted answer even when it leaves the state as it was.

    void getGame(bool needRun, bool notify);
    /// The long-poll, which the service may hold for `timeout` seconds. An empty `updatedAt` is not sent.
    void getUpdatedGame(State state, State targetState, const std::string& updatedAt, bool run, int timeout,
                        bool notify);
    /// Replaces the current table by another, only to look at it: ON_GAME_RECEIVED.
    void getGameByID(int gameID);

    // Seats. A user who holds several is looked for in the last; only `getPlayerPosition` gives the first.

    /// Null when the user is not seated.
    Seat* playerSession();
    Seat* playerSessionFromPlayerID(int userID);
    bool userIsOnTable() const;
    bool userIsWaiting() const;
    /// 0 when the user is not seated.
    int getPlayerPosition() const;
    /// A tie at the top counts.
    bool playerIsFirstPlace();
    /// Biggest winner first.
    std::vector<Seat> sortedPlayerSessions() const;

    /// Takes an empty seat, or queues the user for a robot's. Posts ON_PLAYER_SIT, then ON_GAME_UPDATED.
    void sit(int position, const Player* player);
    void up(const Player* player);
    /// Buys the player in with his balance, held within the table's limits.
    void assignSession(Seat* seat, const Player* player) const;
    static void emptySession(Seat* seat);

    // Actions. Each changes the device's copy at once; its `Online` half tells the service, which knows the
    // user by his token. Bets and cards are announced as ON_GAME_UPDATED.

    /// ON_PLAYER_SIT_ONLINE.
    void sitOnline(int position, const Player* player);

    /// Moves the buy-in along with the balance, so that the total win stays.
    void adjustBalanceTo(int userID, std::int64_t balance);
    /// ON_BALANCE_ADJUSTED_ONLINE.
    void adjustBalanceToOnline(int userID, std::int64_t balance);

    void addBet(int userID, std::int64_t amount);
    void resetBet(int userID);
    void confirmBet(int userID, std::int64_t bet);
    /// ON_BET_CONFIRMED_ONLINE.
    void confirmBetOnline(int userID, std::int64_t bet);

    void setUpCards(int userID, poker::NaturalType natural, const std::vector<int>& cards);
    /// ON_CARDS_SET_UP_ONLINE.
    void setUpCardsOnline(int userID, poker::NaturalType natural, const std::vector<int>& cards);

    // Settling

    /// Settles the deal on the service and then refreshes the user's account, with three attempts at each.
    void performSettleAmount();
    /// One attempt: ON_AMOUNT_SETTLED_ONLINE.
    void settleServerAmount();
    void performGetUserInfo();

    // Chat

    /// What a pushed line changed.
    enum class ChatLine : std::int32_t { Dropped = 0, OverSeat = 1, FromGuest = 2 };

    /// Shows the user's line at once (ON_MESSAGE_SENT when seated, else ON_GUEST_MESSAGE_RECEIVED) and sends
    /// it.
    void sendMessage(const std::string& text);
    /// Fetches the history: ON_MESSAGES_UPDATED_SUCCESS or ON_MESSAGES_UPDATED_NETWORK_ERROR.
    void updateMessages();
    /// Takes a line that the platform layer pushed: ON_MESSAGE_RECEIVED, ON_GUEST_MESSAGE_RECEIVED or
    /// nothing.
    void onMessageReceived(std::string_view text);

    bool parseMessages(std::string_view text);
    ChatLine parseMessage(std::string_view text);

    // Local robots

    void setUpPendingPlayers();
    /// Three different ones, or all when there are fewer.
    std::vector<Player> randomPlayersFromPendingPlayers() const;
    /// Deals thirteen cards to each seat, on top of those it holds.
    void shuffle();
    /// A random multiple of the robot's smallest bet, within the table's limits and if possible its balance.
    std::int64_t computeBet(const Seat* seat) const;
    static void setNaturalIfNeeded(Seat* seat);
    /// Seats the service's robot. A table with nobody left, and somebody waiting for each seat, starts anew.
    void replaceByRobot(Seat* seat);
    bool allPlayerSessionsMatch(Seat::State state) const;
    void prepareBet();

    // Room: a Socket.IO room for each table. The game polls instead, and never opens it.

    /// Joins the current table's room as soon as the server has accepted the connection.
    void connectWebSocket();
    void disconnectWebSocket();
    void joinRoom(int gameID);
    void leaveRoom(int gameID);

    void fireEventToScript(engine::SocketIoClient& client, const std::string& eventName,
                           const std::string& data) override;
    void onClose(engine::SocketIoClient& client) override;

    /// A pushed change of state carries the service's time, and is read like the answer to `getTime`.
    bool parseGameStateChanged(std::string_view text) { return parseTime(text); }
    /// No pushed event carries a text for the client.
    static std::string parseEvent(std::string_view) { return {}; }

    // Request bodies

    static std::string jsonFromGameID(int gameID);
    static std::string jsonFromTableSchemeID(int tableSchemeID, int exceptGameID,
                                             const std::vector<int>& exceptGameIDs);
    static std::string jsonFromNeedRun(int gameID, bool needRun);
    static std::string jsonFromState(int gameID, State state, int timeout, const std::string& updatedAt,
                                     State targetState, bool run);
    static std::string jsonFromPosition(int gameID, int position);
    static std::string jsonFromBalance(int gameID, std::int64_t balance);
    static std::string jsonFromBet(int gameID, std::int64_t bet);
    static std::string jsonFromCards(int gameID, const std::vector<int>& cards, poker::NaturalType natural);
    static std::string jsonFromMessage(int gameID, const std::string& text);
    static std::string jsonFromSentAt(int gameID, const std::string& sentAt);

    /// The current table, which always has four seats.
    ChinesePokerGame game;
    State lastAnnouncedState = State::UNDEFINED;
    /// The robots that are ready to sit at a local table.
    std::vector<Player> pendingPlayers;
    int localMode = kOnline;
    /// The last chat line of somebody who is not seated.
    std::string guestName;
    std::string guestMessage;
    /// The device's time minus the service's, in seconds.
    int clockSkew = 0;
    /// The tables entered since the main menu.
    std::vector<int> enteredGameIDs;
    /// The lobby list.
    std::vector<ChinesePokerGame> games;
    /// When the timeline last took a step or heard from the service.
    double lastActivityTime = 0;
    /// Whether a poll waits for its answer; there is one at a time.
    bool requestInFlight = false;
    /// Whether the service was last found away: by a failed poll, or by an action that the table screen has
    /// given up. Polls are then answered at once, and the first answer posts ON_TABLE_REACHED.
    bool lostTouch = false;
    /// Documents about any other table are ignored.
    int requestedGameID = 1;
    /// The connection to the room server, if there is one.
    std::unique_ptr<engine::SocketIoClient> socketClient;
    /// The table's clock: when the device first saw the current state (or when the service began it, if that
    /// was long before), and how long before the last `run` that was. The countdowns, the timers that they
    /// strike and the steps of a scored deal all keep to it, also after a time in the background.
    double stateSeenTime = 0;
    float secondsInState = 0;

private:
    /// `idle` is the number of seconds since `lastActivityTime`.
    using StateHandler = void (ChinesePokerManager::*)(float idle);

    /// The service's answer about a table that it does not know.
    static constexpr int kStatusUnknown = 404;

    /// A request to "chinese-poker-games/<action>".
    static WebRequest tableRequest(std::string_view action, std::string body = {});
    /// For the requests that the other players are waiting on: it gives up connecting early, to try again.
    static WebRequest urgentTableRequest(std::string_view action, std::string body);
    /// `kSucceeded` for an answer that is ok and that `read`, if given, accepts; `kTableClosed` or `kFailed`.
    static int tableResult(const WebAnswer& answer, const WebRequest::BodyReader& read = {});
    /// Posts the result of a table request, `kTableClosed` included.
    WebRequest::AnswerHandler announcing(std::string_view event, WebRequest::BodyReader read = {});
    static int localUserID();

    std::vector<Seat>& seats() { return game.chinese_poker_player_sessions; }
    const std::vector<Seat>& seats() const { return game.chinese_poker_player_sessions; }
    void stamp();

    void setUpCallbacks();
    /// Not registered: in that state the client only waits.
    void onWaitStart(float) {}
    void onStart(float idle);
    void onWaitPlayer(float idle);
    void onWaitOtherPlayers(float idle);
    void onShuffle(float idle);
    void onWaitBet(float idle);
    void onSetUpCard(float idle);
    void onCloseBanker(float idle);
    void onOpenBanker(float idle);
    void onOpenPlayer(float idle);
    void onCompare(float idle);
    void onShowResult(float idle);
    void onSettleAmount(float idle);
    void onGameOver(float idle);
    void onWaitAllSettle(float idle);
    void follow(float idle, const TimedPhase& phase);
    /// How long the device shows that step of a scored deal.
    float lengthOfStep(State step) const;
    /// Whether the current step of a scored deal has been shown for its length, or the table's clock has
    /// passed its end.
    bool stepIsOver(float idle) const;
    /// Sets the table's clock going for a state that has just been seen. It keeps to the service's clock
    /// when the device has not seen the phase begin, or the service has moved its start.
    void startPhaseClock(bool byService);
    /// An answer after the service was found away posts ON_TABLE_REACHED.
    void noteAnswer(const WebAnswer& answer);
    void poll();
    void stepTo(State state);

    /// `sentAt` is when the poll went out.
    void onPollAnswer(const WebAnswer& answer, bool notify, double sentAt);
    void applySeatEntry(base::Json entry, bool keepsOwnBet);
    void dealLocally();
    void placeRobotBets();
    void emitForRoom(std::string_view eventName, int gameID);

    std::map<State, StateHandler> stateHandlers_;
    int lastFoundGameID_ = 0;
    /// The scheme whose tables were last asked for.
    int lobbySchemeID_ = 0;
    RetriedRequest settlement_;
    RetriedRequest userRefresh_;
    engine::Subscription pushedMessages_;
};

}  // namespace sanvoria
