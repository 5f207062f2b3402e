#pragma once

#include "game/core/routes.h"
#include "game/frontend/progress_screen.h"

namespace sanvoria {

/// The passage between the menus and a table. It leaves the table that the client still holds, then either
/// enters the next or offers the ad break. Whatever goes wrong ends in the main menu, except a table that has
/// closed, after which the player chooses another.
class SyncScene : public ProgressScreen {
public:
    using SceneInfo = SyncInfo;
    using NextScene = SyncInfo::NextScene;

    static std::shared_ptr<engine::Node> createScene(const SceneInfo& info) {
        return std::make_shared<SyncScene>(info);
    }

    explicit SyncScene(const SceneInfo& info);

private:
    enum class Tag {
        NetworkProblem = 1001,
        NoAvailableTables = 1002,
        Advertisement = 1003,
        TableClosed = 1004
    };

    /// Moves the bar and sends the request; its third failure ends the passage.
    void beginStep(float percent, std::string_view event, RetriedRequest::Steps steps);
    void followRoute();

    void performQuit();
    void performGetGameID(int tableSchemeID, int exceptGameID);
    void performEnterGame(int gameID);
    void performGetUserInfo();
    void performGetTime();
    void performGetFriends();
    void performGetRequests();

    void finish();
    void openTable();
    void popAdvertisement();
    void popNetworkProblem() { popDeadEnd(Tag::NetworkProblem, "Network problem message"); }
    void popNoAvailableTables() { popDeadEnd(Tag::NoAvailableTables, "No available tables message"); }
    void popTableClosed() {
        popDeadEnd(Tag::TableClosed, "Table closed message", Routes::getInstance().toTableChoice);
    }
    /// Then on to `next`, the main menu unless another is given.
    void popDeadEnd(Tag tag, std::string_view textKey, std::function<void()> next = {});

    SceneInfo info_;
    double enteredAt_ = 0;
};

}  // namespace sanvoria
