#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/format.h"
#include "game/core/session.h"
#include "game/table_client/chinese_poker_manager.h"
#include "support/event_log.h"
#include "support/sandbox.h"
#include "support/table_document.h"

namespace sanvoria {

using support::PostedEvents;
using support::takenSeat;

/// The client at table 12, where nobody sits yet. Its base makes the events' names short.
class TableClientTest : public testing::Test, public TableEvents {
protected:
    using State = ChinesePokerGame::State;
    using Seat = ChinesePokerPlayerSession;
    using Texts = std::vector<std::string>;

    static constexpr int kTable = 12;
    static constexpr int kUser = 200;

    TableClientTest() {
        user = Player("Ann", "", kUser, 3, 5000);
        client.requestedGameID = game.id = remote.id = kTable;
        remote.updated_at = static_cast<std::int64_t>(base::now());
    }

    Seat& seat(int position) { return game.chinese_poker_player_sessions.at(position); }
    Seat& remoteSeat(int position) { return remote.chinese_poker_player_sessions.at(position); }

    /// The document of `remote`, a second newer than the one before.
    std::string news(State state) {
        remote.state = state;
        ++remote.updated_at;
        return support::tableDocument(remote);
    }

    void runAfter(double seconds) {
        sandbox.clock().advance(seconds);
        client.run();
    }

    /// The requests since the last call, each as "path body connect/read", without the paths' common start.
    Texts takeRequests() {
        Texts texts;
        for (const support::SentRequest& request : peer.requests()) {
            std::string path = request.url.substr(request.url.find("/api/v1") + 7);
            if (path.starts_with("/chinese-poker-games/")) path.erase(0, path.rfind('/') + 1);
            texts.push_back(
                base::format("%s %s %d/%d", path, request.body, request.connectTimeout, request.readTimeout));
        }
        peer.forgetRequests();
        return texts;
    }

    static constexpr const char* kPoll = R"(get-game {"game_id":12,"need_run":true} 30/60)";

    support::Sandbox sandbox;
    support::ScriptedPeer& peer = sandbox.peer();
    support::EventLog log;
    Player& user = Session::getInstance().player;
    ChinesePokerManager& client = ChinesePokerManager::getInstance();
    ChinesePokerGame& game = client.game;
    ChinesePokerGame remote;  ///< The table as the service has it.
};

}  // namespace sanvoria
