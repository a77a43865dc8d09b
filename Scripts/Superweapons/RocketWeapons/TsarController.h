#pragma once

#include "Superweapons/RocketWeapons/RocketSuperweaponController.h"

namespace Quorvel::Superweapons::RocketWeapons {

// The Tsar: the heaviest rocket, nothing beyond its launch and its row (its view carries a hit-points bar).
class TsarController final : public RocketSuperweaponController {
public:
    TsarController(const Services& services, const SuperweaponValues& values)
        : RocketSuperweaponController(Rockets::WeaponType::Tsar, services, values) {}
};

}  // namespace Quorvel::Superweapons::RocketWeapons
