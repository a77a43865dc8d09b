#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <utility>

namespace Quorvel::UiSystem {

// The ending window's hidden message: sixteen of its letters stand hidden behind symbols, and
// each reveal uncovers one more, in a scrambled order fixed by a seed (the same on every device
// and in every match).
struct HiddenMessage {
    static constexpr int NUMBERS_TO_UNLOCK = 16;
    static constexpr const char* MESSAGE = "keep the peace and the world keeps you";
    // The letters hidden, and the symbol that stands for each.
    static constexpr std::array<char, NUMBERS_TO_UNLOCK> LETTERS = {'k', 'e', 'p', 't', 'h', 'a', 'n', 'd',
                                                                    'w', 'o', 'r', 'l', 's', 'y', 'u', 'c'};
    static constexpr std::array<char, NUMBERS_TO_UNLOCK> SYMBOLS = {'#', '$', '%', '&', '@', '*', '+', '=',
                                                                    '?', '!', '^', '~', '<', '>', '{', '}'};
    static constexpr std::uint32_t SEED = 1983;

    // The order the letters are revealed in: a permutation of the indices 0..15, drawn from a
    // generator seeded with SEED (position i swaps with i + a draw from 0 to 15 - i).
    static std::array<int, NUMBERS_TO_UNLOCK> DecodingOrder();
    // The message with the first `revealed` letters of the order in clear (all from 16 on).
    static std::string Text(int revealed);
    // The letter the count-th reveal uncovered (count 1..16); none outside that range.
    static char LetterRevealedBy(int count);
};

inline std::array<int, HiddenMessage::NUMBERS_TO_UNLOCK> HiddenMessage::DecodingOrder() {
    std::array<int, NUMBERS_TO_UNLOCK> order{};
    std::iota(order.begin(), order.end(), 0);
    // A 32-bit xorshift seeded with SEED; draws below a bound by rejection, so the order is the
    // same on every platform.
    std::uint32_t state = SEED != 0 ? SEED : 1u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    const auto below = [&next](std::uint32_t bound) {
        const std::uint32_t limit =
            std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
        std::uint32_t draw = next();
        while (draw >= limit) {
            draw = next();
        }
        return static_cast<int>(draw % bound);
    };
    for (int i = 0; i < NUMBERS_TO_UNLOCK; ++i) {
        const int r = below(static_cast<std::uint32_t>(NUMBERS_TO_UNLOCK - i));
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i + r)]);
    }
    return order;
}

inline std::string HiddenMessage::Text(int revealed) {
    std::string text = MESSAGE;
    if (revealed >= NUMBERS_TO_UNLOCK) {
        return text;
    }
    const auto order = DecodingOrder();
    for (int k = std::max(revealed, 0); k < NUMBERS_TO_UNLOCK; ++k) {
        const auto j = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        std::replace(text.begin(), text.end(), LETTERS[j], SYMBOLS[j]);
    }
    return text;
}

inline char HiddenMessage::LetterRevealedBy(int count) {
    if (count < 1 || count > NUMBERS_TO_UNLOCK) {
        return '\0';
    }
    return LETTERS[static_cast<std::size_t>(DecodingOrder()[static_cast<std::size_t>(count - 1)])];
}

}  // namespace Quorvel::UiSystem
