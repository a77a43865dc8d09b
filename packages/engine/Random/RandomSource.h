#pragma once

#include <cstdint>
#include <random>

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
    // 2^32 mod bound words at the top make an incomplete block and are drawn again; the
    // arithmetic stays in 32 bits, whose division is the cheaper one.
    const std::uint32_t last = 0xFFFFFFFFu - (0u - bound) % bound;
    for (;;) {
        const auto word = static_cast<std::uint32_t>(next());
        if (word <= last) {
            return word % bound;
        }
    }
}

// The seeded source: the standard 32-bit Mersenne twister (its output is fixed by the
// standard) mapped to ranges by our own functions.
class RandomSource final : public IRandomSource {
public:
    explicit RandomSource(std::uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}

    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;
    // Starts the sequence of `seed` again.
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

}  // namespace Quorvel::Engine
