/*
 * Carries defense, offense and production as one value that can be summed, compared by difference,
 * scaled and averaged. The operators build new objects and leave their operands unchanged.
 */
#pragma once

#include <cmath>

#include "Bots/Perception/IValuePerception.h"

namespace Quorvel::Bots::Perception {

// A plain value of three figures, with componentwise arithmetic.
class GeneralValuePerception final : public IValuePerception {
public:
    constexpr GeneralValuePerception() = default;
    // Defense comes first and production last, and the braced returns below rely on that order;
    // swapped floats would compile unnoticed.
    constexpr GeneralValuePerception(float defense, float offense, float production)
        : defense_(defense), offense_(offense), production_(production) {}
    // Copies just the three figures through the interface, whatever else the other perception
    // holds.
    explicit GeneralValuePerception(const IValuePerception& other)
        : defense_(other.Defense()), offense_(other.Offense()), production_(other.Production()) {}

    float Overall() const override { return defense_ + offense_ + production_; }
    float Defense() const override { return defense_; }
    float Offense() const override { return offense_; }
    float Production() const override { return production_; }

    // Differences can cancel in Overall(): (3, -2, -1) sums to 0, but to 6 after Abs().
    GeneralValuePerception Abs() const {
        return {std::fabs(defense_), std::fabs(offense_), std::fabs(production_)};
    }

    friend GeneralValuePerception operator+(const GeneralValuePerception& a,
                                            const GeneralValuePerception& b) {
        return {a.defense_ + b.defense_, a.offense_ + b.offense_, a.production_ + b.production_};
    }
    friend GeneralValuePerception operator-(const GeneralValuePerception& a,
                                            const GeneralValuePerception& b) {
        return {a.defense_ - b.defense_, a.offense_ - b.offense_, a.production_ - b.production_};
    }
    friend GeneralValuePerception operator*(const GeneralValuePerception& a, float factor) {
        return {a.defense_ * factor, a.offense_ * factor, a.production_ * factor};
    }
    // As a multiplication by the reciprocal.
    friend GeneralValuePerception operator/(const GeneralValuePerception& a, float divisor) {
        // A divisor of 0 raises nothing: under IEEE floats non-zero figures become infinite and
        // zero figures NaN. Rounding the reciprocal first can also change the last digit compared
        // with dividing directly.
        return a * (1.0f / divisor);
    }

private:
    float defense_ = 0.0f;
    float offense_ = 0.0f;
    float production_ = 0.0f;
};

}  // namespace Quorvel::Bots::Perception
