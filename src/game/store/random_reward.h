#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/store/ask_reward_graph_sprite.h"

namespace sanvoria {

/// What the main menu's rewarded video may earn.
inline constexpr std::array<std::int64_t, 3> kRandomRewards{1'000, 5'000, 100'000};

/// The reward for a draw from 0 to 99: the three amounts come up 70, 29 and 1 times in a hundred.
constexpr std::int64_t randomRewardFor(unsigned draw) {
    return kRandomRewards[draw < 70 ? 0 : draw < 99 ? 1 : 2];
}

/// The text that offers that video, naming the amounts.
std::string randomRewardOffer();

/// Opens the box with that offer on `owner`.
void popRandomRewardOffer(PopupHost& owner, PopupSlot slot, BannerType kind, bool withCheckbox,
                          PopupHost::Handler<AskRewardGraphSprite> onAnswer);

}  // namespace sanvoria
