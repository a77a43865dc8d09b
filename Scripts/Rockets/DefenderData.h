#pragma once

#include <utility>
#include <vector>

#include "Rockets/IRocketData.h"
#include "Rockets/PerLevel.h"
#include "Trajectories/TrajectoryType.h"

namespace Quorvel::Rockets {

// One row of the "Defenders" table: how an interceptor reacts and hits. Immutable.
class DefenderData final : public IRocketData {
public:
    struct Values {
        WeaponType Type = WeaponType::None;
        Trajectories::TrajectoryType Trajectory = Trajectories::TrajectoryType::OffensiveRocket;
        // World-space distance.
        float DefenseRange = 0.0f;
        // Seconds of the interceptor's flight, per level index.
        std::vector<float> ReactionTime{};
        // Hit points an interceptor takes off an offender.
        float RocketDamage = 0.0f;
    };

    explicit DefenderData(Values values) : values_(std::move(values)) {}

    WeaponType Type() const override { return values_.Type; }
    Trajectories::TrajectoryType Trajectory() const { return values_.Trajectory; }
    float DefenseRange() const { return values_.DefenseRange; }
    const std::vector<float>& ReactionTime() const { return values_.ReactionTime; }
    float ReactionTimeAt(int levelIndex) const { return AtLevel(values_.ReactionTime, levelIndex); }
    float RocketDamage() const { return values_.RocketDamage; }

private:
    Values values_;
};

}  // namespace Quorvel::Rockets
