/*
 * Works out the flight of an aircraft superweapon and passes it to the rocket launcher. The
 * constructor finds the weapon's row once and takes the speed from it; UseImpl turns the arc
 * between capital and target into a leg time and launches an offender with two legs. The caller
 * gets that offender's action to follow.
 */
#include "Superweapons/Planes/AirplaneSuperweaponController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Nations/INation.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Superweapons::Planes {

using GameActions::GameActionType;

// speed_ is computed from row_, so row_ must stay declared before it in the class.
AirplaneSuperweaponController::AirplaneSuperweaponController(Rockets::WeaponType weapon,
                                                             GameActionType outbound,
                                                             const Services& services,
                                                             const SuperweaponValues& values)
    : TableSuperweaponController(weapon, services.Machines, values),
      outbound_(outbound),
      launcher_(services.Launcher),
      row_(&OffenderRow(*services.Rows, weapon)),
      speed_(SuperweaponValues::AtLeastSmallest(
          row_->DeliveryTimeAt(0), "The speed (\"DeliveryTime\" of \"Offenders\") of " +
                                       Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(weapon))) {
}

float AirplaneSuperweaponController::AngleDegrees(const glm::vec3& from, const glm::vec3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    // A point at the centre has no direction, and dividing by its length would fail, so the angle
    // counts as 0.
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. The factor
    // turns radians into degrees.
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

std::shared_ptr<GameActions::IGameAction> AirplaneSuperweaponController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    const glm::vec3 start = superpower->Capital()->Country()->Position();
    const int id = superpower->StaticData()->SuperpowerId();
    // A target 90 degrees away at a speed of 6 makes each leg last 15 seconds.
    const float leg = AngleDegrees(start, target) / speed_;
    Rockets::Offenders::LaunchData launch;
    launch.Start = start;
    launch.Destination = target;
    launch.SuperpowerId = id;
    launch.OffenderData = row_;
    launch.CrashState = GameActions::GameActionState::Cancelled;
    launch.Actions = {{id, leg, outbound_}, {id, leg, GameActionType::Return}};
    launch.Level = 0;
    return launcher_->Launch(launch)->Action();
}

}  // namespace Quorvel::Superweapons::Planes
