/*
 * Launches the weapon's rocket from the user's capital and returns the launched offender's action
 * to the caller.
 */
#include "Superweapons/RocketWeapons/RocketSuperweaponController.h"

#include <utility>

#include "Nations/INation.h"

namespace Quorvel::Superweapons::RocketWeapons {

RocketSuperweaponController::RocketSuperweaponController(Rockets::WeaponType weapon, const Services& services,
                                                         const SuperweaponValues& values)
    : TableSuperweaponController(weapon, services.Machines, values),
      launcher_(services.Launcher),
      launchRow_(&OffenderRow(*services.Rows, weapon)) {}

std::shared_ptr<GameActions::IGameAction> RocketSuperweaponController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    // The superpower must have a capital with a country, as the start point is read from it.
    const glm::vec3 start = superpower->Capital()->Country()->Position();
    const int id = superpower->StaticData()->SuperpowerId();
    // The row is read at launch time, so a row set through SetLaunchRow applies to later launches.
    return launcher_->LaunchAttack(start, target, id, *launchRow_, 0)->Action();
}

}  // namespace Quorvel::Superweapons::RocketWeapons
