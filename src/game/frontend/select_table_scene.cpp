#include "game/frontend/select_table_scene.h"

#include <algorithm>

#include "game/core/routes.h"
#include "game/core/translation.h"
#include "game/platform/payment_manager.h"
#include "game/popups/games_popup.h"
#include "game/widgets/motions.h"
#include "game/widgets/popup_sprite.h"
#include "rules/table_scheme.h"

namespace sanvoria {
namespace {

constexpr int kCityCount = poker::TableScheme::kCityCount;

/// Where the table choice's parts stand, from the centre of what the screen shows.
constexpr struct TableChoiceLayout {
    /// The tables' size where the screen shows the window's whole height; they shrink with a lower one.
    float tablesScale = 0.93F;
    /// How far a tablet lowers the column, lest the first city touch the top bar.
    float tabletDrop = 16;
    float tableGap = 8;
    /// From one table's centre to the next, before the scale, and the height of the button beside each.
    float tablePitch = 270;
    float finderHeight = 74;
    /// The finders' column, of which the horizontal part is scaled with the tables.
    engine::Point finders{218, -15};
} kLayout{};

/// The city's table with the straight ranking that the user prefers.
int schemeOf(int city) {
    return poker::TableScheme::idOf(city, Session::getInstance().settings.a2345_greater);
}

}  // namespace

SelectTableScene::SelectTableScene() {
    setUpBatchNodes();
    for (int firstCity = 0; firstCity < kCityCount; firstCity += kCitiesPerPage) {
        Widget& page = *pages_.emplace_back(&add<Widget>({.z = 1}));
        setUpMenu(page, firstCity);
        setUpBottomMenu(page, firstCity + kCitiesPerPage < kCityCount);
    }
    updateMenu();
    readAccount();
}

void SelectTableScene::setUpBatchNodes() {
    MenuScreen::setUpBatchNodes();
    loadSheets({"select_table_4444", translatedPicture("select_table_4444")});
}

void SelectTableScene::onChipsAdded() {
    after(kPopSeconds, [this] { animateBalance(); });
}

// Pages.

void SelectTableScene::setUpMenu(Widget& page, int firstCity) {
    const float scale = kLayout.tablesScale * visible_.size.height / kWindow.height;
    const engine::Point centre =
        visible_.centre() + engine::Point{0, Utils::smallerThan3To2() ? -kLayout.tabletDrop : 0};
    std::vector<Button> tables;
    std::vector<Button> finders;
    for (int place = firstCity; place < firstCity + kCitiesPerPage; ++place) {
        // Hidden buttons fill the last page up, which keeps its columns in line with the others.
        const int city = std::min(place, kCityCount - 1);
        const bool hidden = place != city;
        tables.push_back({.faces = translatedButtonFaces(base::format("table_%d", city)),
                          .onPress = [this, city] { enterGame(schemeOf(city)); },
                          .placement = {.scale = std::min(scale, 1.0F), .hidden = hidden}});
        finders.push_back({.faces = buttonFaces("find"),
                           .onPress = [this, city] { popGames(schemeOf(city)); },
                           .placement = {.hidden = hidden}});
    }
    page.addColumn(std::move(tables), kLayout.tableGap, {.at = centre, .z = 1});
    page.addColumn(std::move(finders), kLayout.tablePitch * scale - kLayout.finderHeight,
                   {.at = centre + engine::Point{kLayout.finders.x * scale, kLayout.finders.y}, .z = 2});
}

void SelectTableScene::setUpBottomMenu(Widget& page, bool hasMore) {
    std::vector<Button> buttons{{buttonFaces("back"), [this] { onBackButton(); }}};
    if (hasMore) buttons.push_back({buttonFaces("more"), [this] { turnTo(page_ + 1); }});
    page.addRow(std::move(buttons), kButtonGap, {.at = aboveBottom(kBottomRowHeight)});
}

void SelectTableScene::updateMenu() {
    for (std::size_t index = 0; index < pages_.size(); ++index) pages_[index]->setVisible(index == page_);
}

void SelectTableScene::turnTo(std::size_t page) {
    page_ = page;
    updatePlayerTop();
    updateMenu();
}

void SelectTableScene::onBackButton() {
    page_ > 0 ? turnTo(page_ - 1) : Routes::getInstance().toMainMenu();
}

// Going to a table.

void SelectTableScene::enterGame(int schemeId) {
    Session& session = Session::getInstance();
    if (session.player.balance < poker::TableScheme(schemeId).minBuyIn) return popNotEnoughBet();

    if (schemeId > session.settings.level) {
        session.settings.level = schemeId;
        PaymentManager::getInstance().levelUp(base::format("avatar_%d", session.player.avatar_index),
                                              schemeId);
    }
    Routes::getInstance().toSync(SyncInfo::findTable(schemeId));
}

void SelectTableScene::popNotEnoughBet() {
    popQuestion(Tag::NotEnoughChips, translated("Not enough chips message"),
                [this](PopupSprite& question, int button) {
                    if (button != PopupSprite::kYes) return closeLayer(question);
                    popBuyChips();
                    removeLayer(question);
                });
}

void SelectTableScene::popGames(int schemeId) {
    auto* games = pop<GamesPopup>(Tag::Games, [this](GamesPopup& popup, int button) {
        closeLayer(popup);
        if (button == GamesPopup::kEnter) Routes::getInstance().toSync(SyncInfo::enterGame(popup.gameID));
    });
    if (games) games->setTableSchemeID(schemeId);
}

}  // namespace sanvoria
