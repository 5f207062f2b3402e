#pragma once

#include <cstdint>

#include "game/widgets/amount_label.h"
#include "game/widgets/avatar_view.h"

namespace sanvoria {

/// One row of every ranked list: rank, avatar, name, amount and a small third line. It can be filled again.
class ResultPlayerSprite : public Widget {
public:
    static constexpr engine::Size kSize{550, 110};

    ResultPlayerSprite();

    void setRank(int rank) { rankLabel_->setText(std::to_string(rank)); }
    void setName(std::string_view name) { nameLabel_->setText(name); }
    void setOccupation(std::string_view occupation) { occupationLabel_->setText(occupation); }
    void setBalance(std::int64_t amount, bool animated, bool withSign = true);
    void setSelected(bool selected) { highlightLayer_->setVisible(selected); }
    void setAvatarIndex(int index) { avatar_->setAvatarIndex(index); }
    void setAvatarUrl(const std::string& signature, const std::string& url) {
        avatar_->setAvatarUrl(signature, url);
    }
    AvatarView& avatar() { return *avatar_; }

private:
    engine::Node* highlightLayer_;
    engine::Label* rankLabel_;
    AvatarView* avatar_;
    engine::Label* nameLabel_;
    AmountLabel* balanceLabel_;
    engine::Label* occupationLabel_;
};

}  // namespace sanvoria
