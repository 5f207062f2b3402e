/*
 * Lays out the cities as trophy buttons over several pages and reports the chosen one to the owner
 * as a number. The constructor creates the page widgets first, since both menu steps add their
 * buttons to them, and then shows page 0. Turning a page only switches which widget is visible.
 */
#include "game/popups/select_leaderboard_popup.h"

#include <cstdlib>

#include "game/core/translation.h"
#include "rules/table_scheme.h"

namespace sanvoria {
namespace {

constexpr int kColumns = 3;

/// From the popup's centre: a trophy for each city, its name beneath.
constexpr struct LeaderboardChoiceLayout {
    engine::Point firstTrophy{-160, 305};
    engine::Size cell{160, 180};
    engine::Size trophy{120, 134};
    /// From the trophy's centre.
    engine::Point name{0, -94};
    float nameHeight = 36;
} kLayout{};

}  // namespace

SelectLeaderboardPopup::SelectLeaderboardPopup() {
    loadSheets({"leaderboard"});
    addTitle("leaderboard_title.png");
    addFrame();
    // Iterates by reference to the pointer, so that the array itself is filled.
    for (Widget*& page : pages_) page = &add<Widget>({});
    setUpLeaderboardMenu();
    setUpBottomMenu();
    updatePage(0);
}

void SelectLeaderboardPopup::setUpLeaderboardMenu() {
    for (int city = 0; city < poker::TableScheme::kCityCount; ++city) {
        Widget& page = *pages_.at(city / kCitiesPerPage);
        // City 16, for example, would go to page 16 / 12 = 1 as number 4 there, in row 1 and
        // column 1, with its trophy at {0, 125}. The row is negated below because y grows upwards.
        const auto [row, column] = std::div(city % kCitiesPerPage, kColumns);
        const engine::Point at =
            kLayout.firstTrophy + engine::Point{column * kLayout.cell.width, -row * kLayout.cell.height};
        page.addLabel(translated(poker::kCities[city].name),
                      {.size = 28, .box = {kLayout.cell.width, kLayout.nameHeight}, .color = kLemon},
                      {.at = at + kLayout.name});
        // City 4 reports 19, so the owner subtracts kFirstCity to get the city back.
        page.addButton({.faces = {base::format("trophy_%d.png", city)},
                        .onPress = [this, city] { report(kFirstCity + city); },
                        .placement = {.at = at, .size = kLayout.trophy}});
    }
}

void SelectLeaderboardPopup::setUpBottomMenu() {
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        // On the first page the button leaves the popup through the owner, and on later ones it
        // turns back a page. The split also keeps page - 1 from wrapping round, as the index is
        // unsigned.
        std::vector<Button> buttons{
            page == 0 ? reportingButton("back", kBack)
                      : Button{buttonFaces("back"), [this, page] { updatePage(page - 1); }}};
        const bool hasMore = page + 1 < pages_.size();
        if (hasMore) buttons.push_back({buttonFaces("more"), [this, page] { updatePage(page + 1); }});
        pages_[page]->addRow(std::move(buttons), hasMore ? kButtonGap : 0, {.at = kBottomAt});
    }
}

void SelectLeaderboardPopup::updatePage(std::size_t page) {
    // Hides all the others on each call, so no record of the current page is needed.
    for (std::size_t index = 0; index < pages_.size(); ++index) pages_[index]->setVisible(index == page);
}

}  // namespace sanvoria
