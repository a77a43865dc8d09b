#pragma once

#include <cstddef>
#include <cstdint>

namespace Quorvel::Engine {

// The engine's uniform random source.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A uniform integer from minInclusive up to maxExclusive; minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A uniform float in [0, 1].
    virtual float Value() = 0;
};

// A uniform draw from [0, bound) out of 32-bit words, by rejection, so no value is favoured
// and a seed gives the same numbers on every platform (the standard distributions differ
// between library implementations). `next` returns the generator's next 32-bit word.
template <class Next>
std::uint32_t BoundedDraw(std::uint32_t bound, Next&& next) {
    if (bound <= 1) {
        return 0;
    }
    // A power of two divides 2^32: every word is taken, by its low bits.
    if ((bound & (bound - 1)) == 0) {
        return static_cast<std::uint32_t>(next()) & (bound - 1);
    }
    // 2^32 mod bound words at the top make an incomplete block and are drawn again. They are
    // fewer than bound, so a word below the top bound words is kept without working out where
    // the block ends (a division).
    for (;;) {
        const auto word = static_cast<std::uint32_t>(next());
        if (word <= 0xFFFFFFFFu - bound || word <= 0xFFFFFFFFu - (0u - bound) % bound) {
            return word % bound;
        }
    }
}

// The standard 32-bit Mersenne twister, word for word the sequence of std::mt19937 (fixed by
// the standard), with its state in 32-bit words and the twist of a whole block written so the
// compiler can vectorise it: the library's engine keeps 64-bit words and twists word by word.
class MersenneTwister {
public:
    static constexpr std::uint32_t default_seed = 5489u;

    explicit MersenneTwister(std::uint32_t seed = default_seed) { this->seed(seed); }
    void seed(std::uint32_t seed);
    std::uint32_t operator()() {
        if (index_ >= StateSize) {
            Twist();
        }
        std::uint32_t y = state_[index_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

private:
    static constexpr std::size_t StateSize = 624;
    void Twist();

    std::uint32_t state_[StateSize];
    std::size_t index_ = StateSize;
};

// The seeded source: the standard 32-bit Mersenne twister mapped to ranges by our own functions.
class RandomSource final : public IRandomSource {
public:
    explicit RandomSource(std::uint32_t seed = MersenneTwister::default_seed) : engine_(seed) {}

    // Inline: bots and the match draw many times a frame.
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        const auto bound = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        const std::uint32_t offset = BoundedDraw(bound, engine_);
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + offset);
    }
    float Value() override;
    // Starts the sequence of `seed` again.
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

private:
    MersenneTwister engine_;
};

}  // namespace Quorvel::Engine
