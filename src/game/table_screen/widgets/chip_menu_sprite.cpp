/*
 * Builds the betting bar and decides which chips can be pressed. Every button reports its tag
 * through `callback_`, and the owner answers a changed bet by calling `setBetInfo`, which enables
 * or disables the chips and the reset button. The row is addressed by position, so its buttons
 * must be added in the order of their tags.
 */
#include "game/table_screen/widgets/chip_menu_sprite.h"

#include "engine/graphics/frame_cache.h"
#include "game/core/utils.h"
#include "game/table_screen/widgets/chip_faces.h"
#include "game/table_screen/widgets/table_bar.h"

namespace sanvoria {
namespace {

/// From the bar's centre.
constexpr struct ChipMenuLayout {
    engine::Point buyInButton{185, 87};
    float chipGap = 8;
} kLayout{};

}  // namespace

ChipMenuSprite::ChipMenuSprite(const poker::TableScheme& tableScheme, std::int64_t balance, int tableIndex)
    : tableScheme_(tableScheme) {
    // Stands outside the row, so `menu_` has no item for `kBuyIn`.
    addButton(reportingButton(translatedButtonFaces("game_buy_in"), kBuyIn, kLayout.buyInButton));
    addPicture(tableBarPicture(tableIndex), {.at = kTableBarAt});

    std::vector<Button> buttons;
    for (int chip = 0; chip < kReset; ++chip) {
        buttons.push_back(reportingButton(buttonNameFromAmount(tableScheme.chips[chip]), chip));
    }
    buttons.push_back(reportingButton(buttonFacesWithDisabled("move_down"), kReset));
    buttons.push_back(reportingButton(buttonFacesWithDisabled("tick"), kConfirm));
    menu_ = &addRow(std::move(buttons), kLayout.chipGap, {.z = 1});

    // A limit of 0 leaves no room for a chip, and a bet of 0 leaves nothing to reset.
    setBetInfo(0, 0, balance, false);
}

Button ChipMenuSprite::reportingButton(engine::ButtonFaces faces, int tag, engine::Point at) {
    const auto report = [this, tag] {
        // Looked up at the time of the press, so the callback can be set or replaced after
        // construction; without one a press does nothing.
        if (callback_) callback_(tag);
    };
    return {.faces = std::move(faces), .onPress = report, .sound = nullptr, .placement = {.at = at}};
}

void ChipMenuSprite::setBetInfo(std::int64_t bet, std::int64_t maxBet, std::int64_t balance, bool isBanker) {
    const std::int64_t left = Utils::substractTwo64WithMinMax(balance, bet);
    for (int chip = 0; chip < kReset; ++chip) {
        const std::int64_t value = tableScheme_.chips[chip];
        // With a bet of 300, a limit of 500 and a balance of 1000, a chip of 100 fits, while one
        // of 500 is within the 700 left but would raise the bet to 800.
        const bool fits = value <= left && Utils::sumTwo64WithMinMax(bet, value) <= maxBet;
        menu_->item(chip).setEnabled(!isBanker && fits);
    }
    menu_->item(kReset).setEnabled(!isBanker && bet > 0 && balance >= tableScheme_.minBet);
}

void ChipMenuSprite::loadPictures(const poker::TableScheme& tableScheme) {
    for (int chip = 0; chip < kReset; ++chip) {
        engine::FrameCache::getInstance().loadSheetOf(buttonNameFromAmount(tableScheme.chips[chip]).normal,
                                                      engine::PixelFormat::Rgba4444);
    }
}

std::string_view ChipMenuSprite::chipNameFromAmount(std::int64_t amount) {
    const std::string_view face = buttonChipFace(amount);
    // An amount too small for any chip still needs a complete picture name.
    return face.empty() ? "50" : face;
}

engine::ButtonFaces ChipMenuSprite::buttonNameFromAmount(std::int64_t amount) {
    return translatedFaces(buttonFacesWithDisabled(base::format("chip_%s", chipNameFromAmount(amount))));
}

}  // namespace sanvoria
