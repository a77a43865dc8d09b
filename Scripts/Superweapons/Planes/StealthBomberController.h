#pragma once

#include "Superweapons/Planes/AirplaneSuperweaponController.h"

namespace Quorvel::Superweapons::Planes {

// The stealth bomber: bombs the aim point with its row's blast and flies home.
class StealthBomberController final : public AirplaneSuperweaponController {
public:
    StealthBomberController(const Services& services, const SuperweaponValues& values)
        : AirplaneSuperweaponController(Rockets::WeaponType::StealthBomber,
                                        GameActions::GameActionType::Attack, services, values) {}

    float EffectRange() const override { return Row().ImpactRadius(); }
};

}  // namespace Quorvel::Superweapons::Planes
