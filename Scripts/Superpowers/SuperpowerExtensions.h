#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "Rockets/Silo.h"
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
        return type == Rockets::WeaponType::Cruise ? power.Effects().Get<std::int32_t>("CruiseBuildIncrement")
                                                   : 1;
    }

    // The rockets of all its nations' silos: ready, under construction and under
    // deconstruction, summed without wrapping. A template so that this header needs no nation
    // header; callers include "Nations/INation.h".
    template <class TPower>
    requires std::is_base_of_v<ISuperpower, TPower>
    static int GetTotalRocketCount(TPower& power) {
        std::int64_t total = 0;
        for (const auto& nation : power.Nations()) {
            if (nation && nation->Silos()) {
                total += nation->Silos()->Count();
            }
        }
        return Rockets::SaturatedCount(total);
    }

    // The first superpower whose catalogue id is `superpowerId`, or null.
    static std::shared_ptr<ISuperpower> Find(
        const Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>& storage, int superpowerId) {
        return Quor::MVRP::Storage::StorageExtensions::FirstOrDefault(
            storage, [superpowerId](const std::shared_ptr<ISuperpower>& power) {
                return power && power->StaticData() && power->StaticData()->SuperpowerId() == superpowerId;
            });
    }
};

}  // namespace Quorvel::Superpowers
