#pragma once

#include <vector>

#include "game/frontend/menu_screen.h"

namespace sanvoria {

/// The table choice: the cities, three to a page, each with a button that lists its running games.
class SelectTableScene : public MenuScreen {
public:
    static constexpr int kCitiesPerPage = 3;

    static std::shared_ptr<engine::Node> createScene() { return std::make_shared<SelectTableScene>(); }

    SelectTableScene();

private:
    enum class Tag { NotEnoughChips = 1002, Games = 1003 };

    void setUpBatchNodes() override;
    void onChipsAdded() override;

    void setUpMenu(Widget& page, int firstCity);
    void setUpBottomMenu(Widget& page, bool hasMore);
    void updateMenu();
    void turnTo(std::size_t page);
    void onBackButton();

    void enterGame(int schemeId);
    void popNotEnoughBet();
    void popGames(int schemeId);

    std::vector<Widget*> pages_;
    std::size_t page_ = 0;
};

}  // namespace sanvoria
