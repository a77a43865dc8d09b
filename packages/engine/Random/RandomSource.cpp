#include "engine/Random/RandomSource.h"

namespace Quorvel::Engine {

void MersenneTwister::seed(std::uint32_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < StateSize; ++i) {
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    index_ = StateSize;
}

void MersenneTwister::Twist() {
    constexpr std::size_t Shift = 397;
    constexpr std::size_t Split = StateSize - Shift;
    auto mix = [](std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
        const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
    };
    std::uint32_t* s = state_;
    // A run reads ahead only words it has not written yet and behind only words a whole split back,
    // so the compiler can vectorise each run.
    for (std::size_t i = 0; i < Split; ++i) {
        s[i] = mix(s[i], s[i + 1], s[i + Shift]);
    }
    for (std::size_t i = Split; i < StateSize - 1; ++i) {
        s[i] = mix(s[i], s[i + 1], s[i - Split]);
    }
    s[StateSize - 1] = mix(s[StateSize - 1], s[0], s[Shift - 1]);
    index_ = 0;
}

float RandomSource::Value() {
    // 24 bits, the precision of a float, spread over [0, 1] with both ends reachable.
    const std::uint32_t bits = static_cast<std::uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

}  // namespace Quorvel::Engine
