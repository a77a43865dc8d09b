#pragma once

#include "Superweapons/RocketWeapons/RocketSuperweaponController.h"

namespace Quorvel::Superweapons::RocketWeapons {

// The hypersonic missile: a fast rocket, nothing beyond its launch and its row.
class HypersonicController final : public RocketSuperweaponController {
public:
    HypersonicController(const Services& services, const SuperweaponValues& values)
        : RocketSuperweaponController(Rockets::WeaponType::HypersonicMissile, services, values) {}
};

}  // namespace Quorvel::Superweapons::RocketWeapons
