#pragma once

#include <cstdint>
#include <functional>

#include "game/widgets/widget.h"
#include "rules/table_scheme.h"

namespace sanvoria {

/// The user's betting bar. A chip can be pressed only while it fits his balance and the table's limit. The
/// bar sends nothing and plays no sound: it reports presses to its owner.
class ChipMenuSprite : public Widget {
public:
    /// The buttons below `kReset` are the chips: button i stands for `TableScheme::chips[i]`.
    static constexpr int kReset = 4;
    static constexpr int kConfirm = 5;
    static constexpr int kBuyIn = 6;

    /// No chip can be pressed before the first `setBetInfo`. `tableIndex` is the table's look.
    ChipMenuSprite(const poker::TableScheme& tableScheme, std::int64_t balance, int tableIndex);

    void setCallbackFunc(std::function<void(int button)> callback) { callback_ = std::move(callback); }
    void setBetInfo(std::int64_t bet, std::int64_t maxBet, std::int64_t balance, bool isBanker);

    /// What is printed on the button of that amount: "500", "10K".
    static std::string_view chipNameFromAmount(std::int64_t amount);
    static engine::ButtonFaces buttonNameFromAmount(std::int64_t amount);
    /// Loads the sheets of the table's chips, which the table keeps loaded from one deal to the next.
    static void loadPictures(const poker::TableScheme& tableScheme);

private:
    Button reportingButton(engine::ButtonFaces faces, int tag, engine::Point at = {});

    std::function<void(int)> callback_;
    poker::TableScheme tableScheme_;
    engine::Menu* menu_;
};

}  // namespace sanvoria
