#include "game/popups/select_leaderboard_popup.h"

#include <cstdlib>

#include "game/core/translation.h"
#include "game/popups/cities.h"

namespace sanvoria {
namespace {

constexpr int kColumns = 3;
constexpr int kCitiesPerPage = 12;
constexpr engine::Point kFirstTrophyAt{-160, 305};
constexpr engine::Size kCell{160, 180};

}  // namespace

SelectLeaderboardPopup::SelectLeaderboardPopup() {
    loadSheets({"leaderboard"});
    addTitle("leaderboard_title.png");
    addFrame();
    for (Widget*& page : pages_) page = &add<Widget>({});
    setUpLeaderboardMenu();
    setUpBottomMenu();
    updatePage(0);
}

void SelectLeaderboardPopup::setUpLeaderboardMenu() {
    for (int city = 0; city < std::ssize(kCities); ++city) {
        Widget& page = *pages_.at(city / kCitiesPerPage);
        const auto [row, column] = std::div(city % kCitiesPerPage, kColumns);
        const engine::Point at = kFirstTrophyAt + engine::Point{column * kCell.width, -row * kCell.height};
        page.addLabel(translated(kCities[city].name), {.size = 28, .box = {kCell.width, 36}, .color = kLemon},
                      {.at = at - engine::Point{0, 94}});
        page.addButton({.faces = {base::format("trophy_%d.png", city)},
                        .onPress = [this, city] { report(kFirstCity + city); },
                        .placement = {.at = at, .size = {120, 134}}});
    }
}

void SelectLeaderboardPopup::setUpBottomMenu() {
    pages_[0]->addRow({reportingButton("back", kBack), {buttonFaces("more"), [this] { updatePage(1); }}}, 10,
                      {.at = kBottomAt});
    pages_[1]->addRow({{buttonFaces("back"), [this] { updatePage(0); }}}, 0, {.at = kBottomAt});
}

void SelectLeaderboardPopup::updatePage(std::size_t page) {
    for (std::size_t index = 0; index < pages_.size(); ++index) pages_[index]->setVisible(index == page);
}

}  // namespace sanvoria
