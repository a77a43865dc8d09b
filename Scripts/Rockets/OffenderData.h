#pragma once

#include <utility>
#include <vector>

#include "Rockets/IRocketData.h"
#include "Rockets/PerLevel.h"
#include "Trajectories/TrajectoryType.h"

namespace Quorvel::Rockets {

// One row of the "Offenders" table: how an attacking weapon flies, how far it reaches and what it
// destroys. Immutable.
class OffenderData final : public IRocketData {
public:
    struct Values {
        WeaponType Type = WeaponType::None;
        Trajectories::TrajectoryType Trajectory = Trajectories::TrajectoryType::OffensiveRocket;
        float HitPoints = 0.0f;
        // Globe ranges: the central angle to the target divided by 180 degrees.
        float MinGlobeRange = 0.0f;
        std::vector<float> MaxGlobeRange{};
        // Seconds of flight per level index; for the two aircraft the first entry is a speed in
        // degrees of arc per second.
        std::vector<float> DeliveryTime{};
        // Blast radius as an angle about the globe's centre, in radians.
        float ImpactRadius = 0.0f;
        // Chance in [0, 1] that an interceptor misses.
        float EvadeChance = 0.0f;
        // Damage per damage point under the blast.
        float CountryDamage = 0.0f;
    };

    explicit OffenderData(Values values) : values_(std::move(values)) {}

    WeaponType Type() const override { return values_.Type; }
    Trajectories::TrajectoryType Trajectory() const { return values_.Trajectory; }
    float HitPoints() const { return values_.HitPoints; }
    float MinGlobeRange() const { return values_.MinGlobeRange; }
    const std::vector<float>& MaxGlobeRange() const { return values_.MaxGlobeRange; }
    float MaxGlobeRangeAt(int levelIndex) const { return AtLevel(values_.MaxGlobeRange, levelIndex); }
    const std::vector<float>& DeliveryTime() const { return values_.DeliveryTime; }
    float DeliveryTimeAt(int levelIndex) const { return AtLevel(values_.DeliveryTime, levelIndex); }
    float ImpactRadius() const { return values_.ImpactRadius; }
    float EvadeChance() const { return values_.EvadeChance; }
    float CountryDamage() const { return values_.CountryDamage; }

private:
    Values values_;
};

}  // namespace Quorvel::Rockets
