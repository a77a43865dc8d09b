#pragma once

#include <memory>

#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Superweapons/TableSuperweaponController.h"

namespace Quorvel::Superweapons::Planes {

// A superweapon that is an aircraft: it flies from the user's capital to the aim point and back
// as an offender of its "Offenders" row, whose level-0 "DeliveryTime" is a speed in degrees of
// arc per second. Each leg lasts the capital-to-target angle over that speed; the hit is
// resolved when the outbound leg completes and the aircraft flies home along its reversed path.
class AirplaneSuperweaponController : public TableSuperweaponController {
public:
    struct Services {
        Slots Machines;
        std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> Launcher;
        std::shared_ptr<const Rockets::IOffendersRepository> Rows;
    };

    // `outbound` is the type of the first leg.
    AirplaneSuperweaponController(Rockets::WeaponType weapon, GameActions::GameActionType outbound,
                                  const Services& services, const SuperweaponValues& values);

    // Degrees of arc per second; a speed of 0 or less is logged and held to a small positive one.
    float Speed() const { return speed_; }
    // The angle in degrees between two points seen from the globe's centre.
    static float AngleDegrees(const glm::vec3& from, const glm::vec3& to);

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

    const Rockets::OffenderData& Row() const { return *row_; }

private:
    GameActions::GameActionType outbound_;
    std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> launcher_;
    const Rockets::OffenderData* row_;
    float speed_;
};

}  // namespace Quorvel::Superweapons::Planes
