/*
 * Holds stateless scalar helpers for wrap-around, range mapping, decibels and near-zero tests. A
 * zero modulus makes the int Mod throw but the float Mod return NaN.
 */
#include "utilities/Math/QuorMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace Quor::QuorUtilities::Science {

const float QuorMath::HalfPI = std::numbers::pi_v<float> / 2.0f;

float QuorMath::Mod(float value, float mod) {
    const float r = std::fmod(value, mod);
    return r < 0.0f ? r + mod : r;
}

int QuorMath::Mod(int value, int mod) {
    // A modulus of 0 has no remainder; C++ would make it undefined behaviour.
    if (mod == 0) {
        throw std::domain_error("Mod: modulus is 0");
    }
    // INT_MIN % -1 overflows in C++; its remainder is 0.
    if (mod == -1) {
        return 0;
    }
    const int r = value % mod;  // truncating, like value - trunc(value / mod) * mod
    // The remainder takes the sign of value: -7 and 3 give r = -1, which becomes 2.
    return r < 0 ? r + mod : r;
}

float QuorMath::Map01(float value, float fromMin, float fromMax) {
    return (value - fromMin) / (fromMax - fromMin);
}

float QuorMath::Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

float QuorMath::LinearToDecibel(float linear) {
    // A level of 0.1 gives -20 dB. The test also keeps log10 from returning -infinity for 0 or NaN
    // for negative input.
    return linear > 0.0f ? 20.0f * std::log10(linear) : -144.0f;
}

float QuorMath::DecibelToLinear(float decibel) {
    // Inverse of the 20 * log10 above, as 0.05 is 1 / 20; -144 dB comes back as about 6.3e-8, not
    // 0.
    return std::pow(10.0f, decibel * 0.05f);
}

bool QuorMath::ApproximatelyZero(float value) {
    const float epsilon = std::numeric_limits<float>::denorm_min();
    // The relative term is a millionth of value itself and can't exceed it, so only the absolute
    // limit of 8 smallest steps lets a value pass.
    return std::fabs(0.0f - value) < std::max(std::max(std::fabs(value), 0.0f) * 1e-6f, 8.0f * epsilon);
}

}  // namespace Quor::QuorUtilities::Science
