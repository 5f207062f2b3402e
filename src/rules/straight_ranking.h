#pragma once

namespace poker {

/// Where a table ranks the straight A-2-3-4-5.
enum class StraightRanking {
    A2345Low,   ///< Below every other straight.
    A2345High,  ///< Just below 10-J-Q-K-A.
};

constexpr StraightRanking straightRanking(bool a2345Greater) {
    return a2345Greater ? StraightRanking::A2345High : StraightRanking::A2345Low;
}

}  // namespace poker
