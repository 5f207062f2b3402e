#pragma once

#include <functional>

#include "base/instance.h"

namespace sanvoria {

/// What the synchronising screen is to do.
struct SyncInfo {
    enum class NextScene { MAIN_SCENE = 0, GAME_SCENE = 1 };

    static SyncInfo leaveTable() { return {}; }
    static SyncInfo enterGame(int gameID) { return {NextScene::GAME_SCENE, gameID}; }
    static SyncInfo findTable(int tableSchemeID, int exceptGameID = 0) {
        return {NextScene::GAME_SCENE, 0, tableSchemeID, exceptGameID};
    }

    bool operator==(const SyncInfo&) const = default;

    NextScene nextScene = NextScene::MAIN_SCENE;
    /// 0 asks the service for a table of `tableSchemeID` other than `exceptGameID`.
    int gameID = 0;
    int tableSchemeID = 0;
    int exceptGameID = 0;
};

/// The ways from one screen to the next, so that screens need not know each other. The application binds
/// them; each replaces the running scene once the current handler is over.
struct Routes {
    static Routes& getInstance() { return base::instance<Routes>(); }

    std::function<void()> toStart;
    std::function<void()> toLanguageGate;
    std::function<void()> toLogIn;
    std::function<void()> toMainMenu;
    std::function<void(int startTag)> toMainMenuWithTag;
    std::function<void()> toTableChoice;
    std::function<void(const SyncInfo&)> toSync;
    std::function<void()> toTable;
    std::function<void()> toFarewell;
};

}  // namespace sanvoria
