/*
 * Shows a picture with a title and a message, invisible at first and faded in later.
 */
#include "desktop/phone/banner_card.h"

#include "game/core/translation.h"
#include "game/widgets/motions.h"

namespace desktop {

using sanvoria::translated;

BannerCard::BannerCard() {
    addPicture("phone_banner.png", {.at = {0, 20}});
    addLabel(translated("Placeholder ad"),
             {.font = sanvoria::kBoldFont, .size = 40, .box = {420, 60}, .color = sanvoria::kLemon},
             {.at = {0, -50}});
    addLabel(translated("Placeholder ad message"), {.size = 28, .box = {420, 130}}, {.at = {0, -150}});

    // It waits for the frame to open around it.
    setOpacity(0);
    // The delay lasts as long as the frame's pop, and the fade then takes 0.4 seconds. It starts
    // from the opacity of 0 set above, without which the card would be seen at once.
    run(engine::sequence({engine::delay(sanvoria::kPopSeconds), engine::fadeIn(0.4)}));
}

}  // namespace desktop
