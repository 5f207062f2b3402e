#include "game/store/random_reward.h"

#include "game/core/translation.h"

namespace sanvoria {

std::string randomRewardOffer() {
    std::string amounts;
    for (const std::int64_t reward : kRandomRewards) {
        if (!amounts.empty()) amounts += ", ";
        amounts += Utils::convertToLongDollar(reward, false, Session::getInstance().settings.language);
    }
    return translated("Random reward info", amounts);
}

}  // namespace sanvoria
