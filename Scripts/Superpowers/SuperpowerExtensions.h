#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Rockets/WeaponType.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Storage/IStorage.h"
#include "mvrp/Storage/StorageExtensions.h"

namespace Quorvel::Superpowers {

struct SuperpowerExtensions {
    // The power's research level of a rocket type minus 1, never below 0; 0 for other types.
    static int GetRocketLevelIndex(const ISuperpower& power, Rockets::WeaponType type) {
        switch (type) {
            case Rockets::WeaponType::Cruise:
                return std::max(0, power.CruiseLevel() - 1);
            case Rockets::WeaponType::IRBM:
                return std::max(0, power.IRBMLevel() - 1);
            case Rockets::WeaponType::ICBM:
                return std::max(0, power.ICBMLevel() - 1);
            default:
                return 0;
        }
    }

    // Rockets one construction delivers: "CruiseBuildIncrement" for Cruise, 1 otherwise.
    static int GetRocketCountIncrement(ISuperpower& power, Rockets::WeaponType type) {
        return type == Rockets::WeaponType::Cruise ? power.Effects().Get<std::int32_t>("CruiseBuildIncrement") : 1;
    }

    // The first superpower whose catalogue id is `superpowerId`, or null.
    static std::shared_ptr<ISuperpower> Find(const Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>& storage,
                                             int superpowerId) {
        return Quor::MVRP::Storage::StorageExtensions::FirstOrDefault(
            storage, [superpowerId](const std::shared_ptr<ISuperpower>& power) {
                return power && power->StaticData() && power->StaticData()->SuperpowerId() == superpowerId;
            });
    }
};

}  // namespace Quorvel::Superpowers
