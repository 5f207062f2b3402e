/*
 * Writes the offer of the random reward and opens it as a yes/no box. The text is built anew for
 * each box from the reward table and the current language. The answer goes to the caller's
 * handler; nothing is drawn or credited here.
 */
#include "game/store/random_reward.h"

#include "game/core/translation.h"

namespace sanvoria {

std::string randomRewardOffer() {
    std::string amounts;
    for (const std::int64_t reward : kRandomRewards) {
        // Put before each amount but the first, so the list has no trailing comma.
        if (!amounts.empty()) amounts += ", ";
        amounts += Utils::convertToLongDollar(reward, false, Session::getInstance().settings.language);
    }
    return translated("Random reward info", amounts);
}

void popRandomRewardOffer(PopupHost& owner, PopupSlot slot, BannerType kind, bool withCheckbox,
                          PopupHost::Handler<AskRewardGraphSprite> onAnswer) {
    auto* offer = owner.pop<AskRewardGraphSprite>(slot, std::move(onAnswer),
                                                  AskRewardGraphSprite::Mode::YES_NO, randomRewardOffer());
    // Without a box there is nothing to set up.
    if (!offer) return;

    offer->setAmount(AskRewardGraphSprite::Amount::RANDOM_CHIPS);
    offer->bannerType = kind;
    if (withCheckbox) {
        offer->selected = Session::getInstance().settings.should_ask_reward;
        offer->setCheckboxMessage(translated("Auto prompt"));
        offer->setCheckboxVisible(true);
    }
}

}  // namespace sanvoria
