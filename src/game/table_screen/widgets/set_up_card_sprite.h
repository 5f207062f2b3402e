#pragma once

#include <optional>
#include <vector>

#include "game/table_screen/widgets/progress_sprite.h"
#include "game/widgets/popup.h"
#include "rules/card.h"
#include "rules/natural_type.h"

namespace sanvoria {

/// The layer on which the user arranges his cards, by tapping two to exchange them. It hands the arrangement
/// back exactly once: on next, on a true declaration of a natural, or when the time is up. The owner then
/// reads `cards`, `declaredNatural` and `progressSprite`, and closes it.
class SetUpCardSprite : public Popup {
public:
    /// The scale at which to open the layer on this screen. The cards run from edge to edge, so unlike a
    /// popup's frame it must never be wider than the screen.
    static float fittingScale();

    SetUpCardSprite();

    /// Loads the layer's sheet; the table keeps it loaded from one deal to the next.
    static void loadPictures();

    /// Takes any list, and leaves out what it cannot show.
    void setCards(poker::CardList arrangement);

    poker::CardList cards;
    poker::NaturalType declaredNatural = poker::NaturalType::NO_NATURAL;
    ProgressSprite* progressSprite;

private:
    enum class Tag { DeclareNatural = 1001, Users = 1002, Alert = 1003 };

    // The parts (set_up_card_layout.cpp).

    void setUpDimLayer();
    void setUpCards();
    void setUpLegend();
    void setUpMenu();
    void setUpProgressSprite(int seconds);

    void onCardTouched(std::size_t index);
    void clearSelection();
    void updateCards();
    void updateIcons();
    void updateCursor();

    void setUpDeclareNatural();
    void onDeclareNaturalButton(Popup& declaration, int button);
    void setUpUsers();
    void setButtonsVisible(bool visible);
    void returnToCards(Popup& popup);

    void onTimeout();
    void handBack(poker::NaturalType natural);

    std::vector<engine::Sprite*> cardSprites_;
    std::vector<engine::Sprite*> iconSprites_;
    engine::Sprite* selectionSprite_;
    engine::Menu* buttonMenu_;
    /// Points at the declare button while the cards form a natural.
    engine::Sprite* cursorSprite_;
    std::optional<std::size_t> selectedIndex_;
    bool handedBack_ = false;
};

}  // namespace sanvoria
