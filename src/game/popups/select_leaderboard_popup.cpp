#include "game/popups/select_leaderboard_popup.h"

#include <cstdlib>

#include "game/core/translation.h"
#include "rules/table_scheme.h"

namespace sanvoria {
namespace {

constexpr int kColumns = 3;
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
    for (int city = 0; city < poker::TableScheme::kCityCount; ++city) {
        Widget& page = *pages_.at(city / kCitiesPerPage);
        const auto [row, column] = std::div(city % kCitiesPerPage, kColumns);
        const engine::Point at = kFirstTrophyAt + engine::Point{column * kCell.width, -row * kCell.height};
        page.addLabel(translated(poker::kCities[city].name),
                      {.size = 28, .box = {kCell.width, 36}, .color = kLemon},
                      {.at = at - engine::Point{0, 94}});
        page.addButton({.faces = {base::format("trophy_%d.png", city)},
                        .onPress = [this, city] { report(kFirstCity + city); },
                        .placement = {.at = at, .size = {120, 134}}});
    }
}

void SelectLeaderboardPopup::setUpBottomMenu() {
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        std::vector<Button> buttons{
            page == 0 ? reportingButton("back", kBack)
                      : Button{buttonFaces("back"), [this, page] { updatePage(page - 1); }}};
        const bool hasMore = page + 1 < pages_.size();
        if (hasMore) buttons.push_back({buttonFaces("more"), [this, page] { updatePage(page + 1); }});
        pages_[page]->addRow(std::move(buttons), hasMore ? 10 : 0, {.at = kBottomAt});
    }
}

void SelectLeaderboardPopup::updatePage(std::size_t page) {
    for (std::size_t index = 0; index < pages_.size(); ++index) pages_[index]->setVisible(index == page);
}

}  // namespace sanvoria
