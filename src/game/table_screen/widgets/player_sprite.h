#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/table_client/chinese_poker_player_session.h"
#include "game/widgets/amount_label.h"
#include "game/widgets/avatar_view.h"

namespace sanvoria {

/// The panel of one seat. It shows what its owner sets, and reports presses of its two buttons in silence.
class PlayerSprite : public Widget {
public:
    static constexpr int kSitButton = 0;
    static constexpr int kAvatarButton = 1;

    PlayerSprite();

    void setCallbackFunc(std::function<void(int button)> callback) { callback_ = std::move(callback); }

    void setName(std::string_view name) { nameLabel_->setText(name); }
    void setBalance(std::int64_t amount, bool shortForm, bool animated);
    void setBalance(std::int64_t amount, bool animated) { setBalance(amount, true, animated); }

    // The bet and the amount won share one place: setting one shows it and hides the other.

    void setBet(std::int64_t amount);
    void setAmountWon(std::int64_t amount, bool animated);
    void showBet() { betLabel_->setVisible(true); }
    void hideBet() { betLabel_->setVisible(false); }
    void showAmountWon() { amountWonLabel_->setVisible(true); }
    void hideAmountWon() { amountWonLabel_->setVisible(false); }

    /// The sit button.
    void showButton() { sitButton_->setVisible(true); }
    void hideButton() { sitButton_->setVisible(false); }
    void setBorderVisible(bool visible) { borderSprite_->setVisible(visible); }

    /// Leaves the badge on the side where it is.
    void setIsBanker(bool isBanker) { bankerSprite_->setVisible(isBanker); }
    void setIsBanker(bool isBanker, bool rightSide);
    /// Whether the badge, on the left of the name, would cover part of a round thing of that centre and
    /// radius in the parent's space.
    bool leftBadgeMeets(engine::Point centre, float radius) const;

    void setAvatarIndex(int index) { avatar_->setAvatarIndex(index); }
    /// A new signature is always downloaded, so that the table shows a player's current picture.
    void setAvatarUrl(const std::string& signature, const std::string& url) {
        avatar_->setAvatarUrl(signature, url);
    }
    /// One of the two, by the avatar mode of the seat's user.
    void setAvatar(const ChinesePokerPlayerSession& seat);

    /// Names who takes this seat at the next deal. A bubble that is already shown keeps its name.
    void showWaitingPlayer(std::string_view name);
    void hideWaitingPlayer();

    /// A chat bubble for three seconds. A panel on the right side of the table speaks to its left.
    void showMessage(std::string_view text, bool rightSide);

    /// Whom the panel shows, or 0; it belongs to the owner.
    int userID = 0;

private:
    void setUpMenu();
    void setUpLabels();
    void setUpWaitingBubble();
    void onButton(int button) const;

    std::function<void(int)> callback_;
    AvatarView* avatar_;
    engine::Sprite* bankerSprite_;
    engine::Sprite* borderSprite_;
    engine::MenuItem* sitButton_;
    engine::Label* nameLabel_;
    AmountLabel* balanceLabel_;
    engine::Label* betLabel_;
    engine::Label* amountWonLabel_;
    engine::Label* waitingLabel_;
    /// With `waitingLabel_` among them.
    std::vector<engine::Node*> waitingParts_;
};

}  // namespace sanvoria
