#include "game/frontend/start_scene.h"

#include "engine/storage/file_system.h"
#include "game/core/audience.h"
#include "game/core/audio_manager.h"
#include "game/core/language_manager.h"
#include "game/core/player_manager.h"
#include "game/core/routes.h"
#include "game/core/session.h"
#include "game/core/settings_manager.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"

namespace sanvoria {
namespace {

constexpr double kSecondsBeforeGate = 1;
constexpr std::size_t kPasswordLength = 8;

void loadStoredState() {
    engine::FileSystem::createDirectory(Utils::imagePath());
    PlayerManager::getInstance().load();
    SettingsManager::getInstance().load();
    Session::getInstance().load();
    LanguageManager::getInstance().refresh();
}

/// The prompts count their intervals from here, the stored ones from the very first launch.
void startPromptClocks(Session& session) {
    const double now = base::now();
    session.launchTime = session.lastLoadingAdPromptTime = session.lastRewardPromptTime = now;
    for (double* moment :
         {&session.settings.ask_like_time, &session.settings.buy_chips_rewarded_video_time}) {
        if (*moment != 0) continue;
        *moment = now;
        session.save();
    }
}

}  // namespace

StartScene::StartScene() {
    loadStoredState();
    Session& session = Session::getInstance();
    const bool isLaunch = session.loginRoute == Session::LoginRoute::None;
    isLaunch ? showLogo() : showSynchronizing();

    setAudienceType();
    startPromptClocks(session);
    if (isLaunch && session.settings.background_music_on) {
        AudioManager::getInstance().playBackgroundMusic(AudioManager::kMusic);
    }
    chooseRoute();
    setUpAt_ = base::now();
    everyFrame([this](float) { update(); });
}

void StartScene::chooseRoute() {
    Session& session = Session::getInstance();
    if (session.settings.language == Settings::Language::LANGUAGE_NOT_SET ||
        session.settings.year_of_birth == 0) {
        return beginState(State::LANGUAGE_GATE, 0);
    }
    if (session.player.password.empty()) {
        session.player.password = Utils::randomString(kPasswordLength);
        session.save();
    }
    // Once he has signed up, the name is the one the service holds.
    if (session.player.player_id == Player::kGuestId && session.player.name == Player::kDefaultName) {
        session.player.name = translated(Player::kDefaultName);
        session.save();
    }
    if (session.player.player_id != Player::kGuestId) {
        performLogIn();
    } else if (session.loginRoute == Session::LoginRoute::Guest) {
        performSignUp();
    } else {
        beginState(State::LOG_IN_GATE, 50);
    }
}

void StartScene::beginState(State state, float percent) {
    state_ = state;
    setPercent(percent);
}

void StartScene::update() {
    const Routes& routes = Routes::getInstance();
    const bool logoWasSeen = intervalHasPassed(setUpAt_, kSecondsBeforeGate);
    if (state_ == State::LANGUAGE_GATE && logoWasSeen) {
        routes.toLanguageGate();
    } else if (state_ == State::LOG_IN_GATE && logoWasSeen) {
        routes.toLogIn();
    } else if (state_ == State::READY && advertisement_.update()) {
        setAudienceType();
        logEvents();
        routes.toMainMenu();
    }
}

void StartScene::setAudienceType() {
    PaymentManager::getInstance().setAudience(adAudienceOf(Session::getInstance().settings.year_of_birth));
}

void StartScene::logEvents() {
    const auto track = [](std::string_view event, auto value) {
        PaymentManager::getInstance().trackEventWithParameter(event, std::to_string(static_cast<int>(value)));
    };
    const Session& session = Session::getInstance();
    track(PaymentManager::LANGUAGE_EVENT, session.settings.language);
    track(PaymentManager::VOICE_OVER_EVENT, session.settings.voice_over);
    track(PaymentManager::AVATAR_INDEX_EVENT, session.player.avatar_index);
}

}  // namespace sanvoria
