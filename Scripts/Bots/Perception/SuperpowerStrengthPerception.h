/*
 * Carries a superpower's summed figures as a small value that can be added, subtracted and scaled.
 * The operators leave their operands alone and return a new value, treating the nation counts just
 * like the three figures. Comparison comes from the base class and looks at the overall sum only,
 * so two superpowers of equal strength compare equal whatever their ids.
 */
#pragma once

#include <limits>

#include "Bots/Perception/IValuePerception.h"

namespace Quorvel::Bots::Perception {

// The strength of one superpower as a bot sees it: its nations' figures summed, and how many
// of them are idle. Arithmetic keeps the left operand's superpower id.
class SuperpowerStrengthPerception final : public IValuePerception {
public:
    // All zeros with id 0. Adding to it leaves the figures right but keeps id 0, so a running sum
    // needs its id from a first operand that has one.
    constexpr SuperpowerStrengthPerception() = default;
    constexpr SuperpowerStrengthPerception(int superpowerId, float production, float offense, float defense,
                                           float nationsCount, float idleNationsCount)
        : superpowerId_(superpowerId),
          production_(production),
          offense_(offense),
          defense_(defense),
          nationsCount_(nationsCount),
          idleNationsCount_(idleNationsCount) {}

    // "Not perceived": id -1 and NaN figures, so its Overall sorts below every number.
    static constexpr SuperpowerStrengthPerception Empty() {
        // NaN survives the arithmetic below, so a sum that includes an empty value also has NaN
        // figures. The zero counts make Vulnerability NaN as well, through 0 / 0.
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        return {-1, nan, nan, nan, 0.0f, 0.0f};
    }

    int SuperpowerId() const { return superpowerId_; }
    float Overall() const override { return production_ + offense_ + defense_; }
    float Defense() const override { return defense_; }
    float Offense() const override { return offense_; }
    float Production() const override { return production_; }
    float NationsCount() const { return nationsCount_; }
    float IdleNationsCount() const { return idleNationsCount_; }
    // The share of busy nations; NaN without nations.
    float Vulnerability() const { return 1.0f - idleNationsCount_ / nationsCount_; }

    // With id 2 and production 10 on the left, and id 5 and production 4 on the right, the result
    // has id 2 and production 14.
    friend SuperpowerStrengthPerception operator+(const SuperpowerStrengthPerception& a,
                                                  const SuperpowerStrengthPerception& b) {
        return {a.superpowerId_,
                a.production_ + b.production_,
                a.offense_ + b.offense_,
                a.defense_ + b.defense_,
                a.nationsCount_ + b.nationsCount_,
                a.idleNationsCount_ + b.idleNationsCount_};
    }
    // Nothing is clamped, so figures and counts can fall below zero when the right side is larger.
    friend SuperpowerStrengthPerception operator-(const SuperpowerStrengthPerception& a,
                                                  const SuperpowerStrengthPerception& b) {
        return {a.superpowerId_,
                a.production_ - b.production_,
                a.offense_ - b.offense_,
                a.defense_ - b.defense_,
                a.nationsCount_ - b.nationsCount_,
                a.idleNationsCount_ - b.idleNationsCount_};
    }
    // The counts scale too: 4 nations times 0.5 become 2. Their ratio, and with it Vulnerability,
    // stays the same apart from rounding, unless the factor is 0.
    friend SuperpowerStrengthPerception operator*(const SuperpowerStrengthPerception& a, float factor) {
        return {a.superpowerId_,     a.production_ * factor,   a.offense_ * factor,
                a.defense_ * factor, a.nationsCount_ * factor, a.idleNationsCount_ * factor};
    }
    // As a multiplication by the reciprocal.
    friend SuperpowerStrengthPerception operator/(const SuperpowerStrengthPerception& a, float divisor) {
        // A divisor of 0 gives an infinite factor: nonzero figures become infinite and zero ones
        // NaN.
        return a * (1.0f / divisor);
    }

private:
    int superpowerId_ = 0;
    float production_ = 0.0f;
    float offense_ = 0.0f;
    float defense_ = 0.0f;
    // Counts are floats because scaling can leave fractions, such as 3 nations halved to 1.5.
    float nationsCount_ = 0.0f;
    // With 2 idle nations out of 8, Vulnerability is 1 - 2 / 8 = 0.75.
    float idleNationsCount_ = 0.0f;
};

}  // namespace Quorvel::Bots::Perception
