#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "rules/card.h"

namespace poker {

/// Reads cards such as "As Td 9 9 / K". One without a suit gets the next suit in turn that still has its
/// number, so such cards neither repeat nor form a flush.
inline CardList cards(const std::string& text) {
    constexpr std::string_view kNumbers = "A23456789TJQK";
    constexpr std::string_view kSuits = "shcd";

    CardList list;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "/") continue;
        const std::size_t suit = word.size() > 1 ? kSuits.find(word[1]) : list.size() % kSuits.size();
        auto code = static_cast<CardCode>(suit * kCardsPerSuit + kNumbers.find(word[0]));
        while (word.size() == 1 && std::ranges::count(list, code) > 0)
            code = (code + kCardsPerSuit) % kDeckSize;
        list.push_back(code);
    }
    return list;
}

/// The numbers of the cards, as in "A299K".
inline std::string numbersOf(Cards list) {
    std::string text;
    for (const CardCode code : list) text += "A23456789TJQK"[Card(code).number() - 1];
    return text;
}

inline CardList randomCards(std::size_t count, std::mt19937& random) {
    CardList deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, random);
    deck.resize(count);
    return deck;
}

}  // namespace poker
