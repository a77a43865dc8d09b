#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Rockets/IRocketData.h"
#include "Rockets/PerLevel.h"

namespace Quorvel::Rockets {

// One row of the "Rockets" table: what building and reloading a weapon costs. Immutable.
class RocketStaticData final : public IRocketData {
public:
    struct Values {
        WeaponType Type = WeaponType::None;
        // Localization key of the weapon's display name.
        std::string LocKey{};
        // Seconds to build one rocket, per level index.
        std::vector<float> BuildTime{};
        // Seconds a nation reloads after launching this weapon.
        float Cooldown = 0.0f;
    };

    explicit RocketStaticData(Values values) : values_(std::move(values)) {}

    WeaponType Type() const override { return values_.Type; }
    const std::string& LocKey() const { return values_.LocKey; }
    const std::vector<float>& BuildTime() const { return values_.BuildTime; }
    float BuildTimeAt(int levelIndex) const { return AtLevel(values_.BuildTime, levelIndex); }
    float Cooldown() const { return values_.Cooldown; }

private:
    Values values_;
};

}  // namespace Quorvel::Rockets
