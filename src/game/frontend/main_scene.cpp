/*
 * Builds the main menu and keeps it up to date. The constructor sets up the pictures and menus,
 * then the start prompt, ads and purchases, and `onEnter` subscribes to the events that change
 * chips or scores. Closing a popup is the usual moment for a refresh, because popups can change
 * the language, the chips and what the dots announce. The menus built here are kept as pointers,
 * which the later refreshes rely on.
 */
#include "game/frontend/main_scene.h"

#include <algorithm>
#include <array>

#include "base/chance.h"
#include "game/core/player_manager.h"
#include "game/core/routes.h"
#include "game/core/web_request.h"
#include "game/frontend/main_scene_layout.h"
#include "game/platform/payment_manager.h"
#include "game/popups/avatar_unlock_manager.h"
#include "game/popups/share_game.h"
#include "game/store/ad_manager.h"
#include "game/store/buy_manager.h"
#include "game/store/free_chips.h"
#include "game/table_client/chinese_poker_manager.h"
#include "game/web/score_manager.h"
#include "game/web/web_player_manager.h"
#include "game/widgets/motions.h"

namespace sanvoria {
namespace {

// The order matters: `setUpMenu` ties each index to its action, and `updateMenu` renews the faces
// by the same index.
constexpr std::array kCentreButtons{"single_game", "score_leaderboard", "balance_leaderboard"};

/// The number of frames in each of the cat's animations.
constexpr std::array kCatFrames{5, 2, 6, 18};

/// A bottom button looks the same when pressed. Its dot says that something waits behind it.
engine::ButtonFaces bottomFaces(std::string_view stem, bool withDot = false) {
    return {std::string(stem) + (withDot ? "_dot_button_off.png" : "_button_off.png")};
}

}  // namespace

// Gives a reference to one shared tag, so `createScene` can write through it. The tag outlives any
// single scene and stays until the next one is set.
int& MainScene::startTag() {
    struct Start {
        int tag = 0;
    };
    return base::instance<Start>().tag;
}

std::shared_ptr<engine::Node> MainScene::createScene(int tag) {
    // Written before the scene is made, so that the constructor can already find it.
    startTag() = tag;
    return createScene();
}

MainScene::MainScene() {
    Session& session = Session::getInstance();
    setBackKeyHandler([this] { popAskQuit(); });
    setUpBatchNodes();
    // The menus come before the cursor, which is placed by the centre menu, and before
    // `updateMenu`, which uses the pointers to the three bottom buttons.
    setUpMenu();
    setUpBottomMenu();
    // Screens with a height below 1.6 times their width go without the cat.
    if (!Utils::is4To3()) setUpCat();
    if (!session.settings.rule_viewed) setUpCursor();
    updateMenu();

    WebPlayerManager::getInstance().sendHealthCheckIfNeeded(0);
    ChinesePokerManager::getInstance().enteredGameIDs.clear();

    showStartPrompt();
    ADManager::getInstance().checkAndLoadVideoAds();
    BuyManager::getInstance().setUp();
    session.mainMenuShown = true;
    session.cameFromAdvertisement = false;
    PaymentManager::getInstance().keepAwake(false);

    // Shown once per installation's settings: the flag is saved as soon as the prompt is up,
    // whatever the user answers.
    if (!session.settings.has_popped_announcement) {
        popAskOnline();
        session.settings.has_popped_announcement = true;
        session.save();
    }
}

void MainScene::setUpBatchNodes() {
    // The base class loads its own sheets first; this adds those that only the main scene names
    // here.
    MenuScreen::setUpBatchNodes();
    loadSheets({"main_4444", "cat", "purple_spinner", "spin"});
}

void MainScene::onEnter() {
    addPlatformHandlers();
    // A failed payment is passed over in silence, and so is any payment while `announcesPayments_`
    // is off.
    listen(BuyManager::ON_PAYMENT_DONE, [this](const engine::Event& event) {
        if (announcesPayments_ && event.result() == kSucceeded) popChipsBought();
    });
    // An unlock takes its chips when the service answers, also after the profile has closed.
    listen(AvatarUnlockManager::ON_AVATAR_UNLOCKED, [this](const engine::Event&) { updatePlayerTop(); });
    // Both outcomes are passed on, so a failed deletion can be answered as well.
    listen(ScoreManager::ON_SCORE_DELETED,
           [this](const engine::Event& event) { onScoreDeleted(event.result() == kSucceeded); });
}

// Brings everything up to date that a popup may have changed: the player's display, the button
// faces with their dots, and the account.
void MainScene::onPopupClosed() {
    updatePlayerTop();
    updateMenu();
    readAccount();
}

void MainScene::setUpMenu() {
    const auto faces = [](std::size_t index) { return translatedButtonFaces(kCentreButtons[index]); };
    // Kept because `updateMenu` changes the faces later and `setUpCursor` measures the lowest
    // item.
    centreMenu_ = &addColumn({{faces(0), [] { Routes::getInstance().toTableChoice(); }},
                              {faces(1), [this] { popSelectLeaderboard(ScoreManager::kGameScoreBoard); }},
                              {faces(2), [this] { popSelectLeaderboard(ScoreManager::kBalanceBoard); }}},
                             kMainSceneLayout.centreMenuGap,
                             {.at = visible_.centre() + kMainSceneLayout.centreMenu, .z = 1});
}

void MainScene::setUpBottomMenu() {
    const engine::Menu& upperRow = addRow({{bottomFaces("friends"), [this] { popFriends(); }},
                                           {bottomFaces("profile"), [this] { popProfile(); }},
                                           {bottomFaces("rules"), [this] { popRules(); }},
                                           {bottomFaces("settings"), [this] { popSettings(); }},
                                           {bottomFaces("leaderboard"), [this] { popLeaderboard(); }},
                                           {bottomFaces("buy"), [this] { popBuyChips(); }}},
                                          kButtonGap, {.at = aboveBottom(kMainSceneLayout.upperRowHeight)});
    // These indexes follow the row above: friends is first and buy is sixth. Moving a button there
    // means changing them here, or the dots land on the wrong one.
    friendsButton_ = &upperRow.item(0);
    buyButton_ = &upperRow.item(5);

    // A vector and not a fixed list, because the privacy button joins it in some regions only.
    std::vector<Button> lowerRow{{bottomFaces("video"), [this] { onVideoButton(); }},
                                 {bottomFaces("date_of_birth"), [this] { popAgeScreen(); }},
                                 {bottomFaces("share_link"), shareGame},
                                 {bottomFaces("announcement"), [this] { popAskOnline(); }},
                                 {bottomFaces("delete_scores"), [this] { popAskDeleteScores(); }}};
    if (PaymentManager::getInstance().isInEuropeanEconomicArea()) {
        // Goes in third, after the date of birth. Video stays first, which `item(0)` below depends
        // on.
        lowerRow.insert(lowerRow.begin() + 2,
                        {bottomFaces("privacy"), [] { PaymentManager::getInstance().showPrivacyForm(); }});
    }
    videoButton_ = &addRow(std::move(lowerRow), kButtonGap, {.at = aboveBottom(kBottomRowHeight)}).item(0);
}

/// Points at the rules button until the rules have been read.
void MainScene::setUpCursor() {
    const auto& layout = kMainSceneLayout;
    // The usual place, measured from the bottom of the screen; the next steps may lower it.
    engine::Point at = aboveBottom(layout.cursorHeight) + layout.cursorOffset;
    // On a short screen the centre menu comes down to the cursor's line: the cursor then hangs just below it.
    const engine::MenuItem& lowest = centreMenu_->item(kCentreButtons.size() - 1);
    // Takes the lower of two heights. Half the cursor's height is subtracted because the position
    // is its centre: with the item's origin at 300 and a cursor 100 high, the centre is at 250 at
    // most.
    at.y = std::min(at.y, lowest.toScene().apply({0, 0}).y - kCursorSize.height / 2);
    cursor_ = &addPicture("cursor.png", {.at = at, .size = kCursorSize, .z = 3});
    cursor_->run(bob());
}

void MainScene::setUpCat() {
    // Picks one of the animations at random; the same index chooses both the picture names and the
    // number of frames.
    const std::size_t animation = base::drawBelow(kCatFrames.size());
    // Gives 2 to 7, so the cat sits between 20 and 70 percent of the window's width.
    const auto tenths = static_cast<float>(2 + base::drawBelow(6));
    engine::Sprite& cat =
        addPicture("cat0_0.png",
                   {.at = {kWindow.width / 10 * tenths, kWindowCentre.y + kMainSceneLayout.catAboveCentre}});
    // Animation 2, for instance, plays the 6 frames named by "cat2_%d.png". The picture given
    // above is just the one to begin with.
    cat.run(loopFrames("cat" + std::to_string(animation) + "_%d.png", kCatFrames[animation], 1));
    cat.setTouchHandler({.began = [this](const engine::Touch&) {
        popAskAdvertisement();
        return false;
    }});
}

// Runs once at construction and again after each closed popup, so it sets every face anew,
// including those without a dot.
void MainScene::updateMenu() {
    // The language may have changed.
    for (std::size_t index = 0; index < kCentreButtons.size(); ++index)
        centreMenu_->item(index).setFaces(translatedButtonFaces(kCentreButtons[index]));

    // The dot stands for friend requests that are still waiting.
    friendsButton_->setFaces(bottomFaces("friends", !PlayerManager::getInstance().requests.empty()));
    videoButton_->setFaces(bottomFaces("video", hasRewardedVideo()));
    // The dot appears while free chips are ready to be collected, and goes at the first refresh
    // after that.
    buyButton_->setFaces(bottomFaces("buy", freeChipsState() == FreeChipsState::Ready));
}

}  // namespace sanvoria
