/*
 * Turns a use of the solar laser into a model made by the factory. The storage and the handler
 * factory go on to the base controller, so the model factory is the one thing kept here.
 */
#include "Superweapons/SolarLaser/SolarLaserController.h"

#include <utility>

#include "Superweapons/EmptyAction.h"
#include "Superweapons/Trident/ITrident.h"
#include "data-management/Generated/Tables.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Superweapons::SolarLaser {

// The table gives the radius in degrees and the base is handed radians: 9 degrees become about
// 0.157.
SolarLaserController::SolarLaserController(Slots slots, const SuperweaponValues& values,
                                           std::shared_ptr<Factory> factory, std::shared_ptr<Storage> storage,
                                           SolarLaserHandler::Factory handlers)
    : StageSuperweaponController(
          Rockets::WeaponType::SolarLaser, std::move(slots), values,
          values.Float(Quor::DataManagement::Generated::Tables::SOLAR_LASER,
                       Quor::DataManagement::Generated::Tables::SolarLaser::Headers::DAMAGE_RADIUS) *
              Quor::QuorUtilities::Science::VectorMath::Deg2Rad,
          storage, std::move(handlers)),
      factory_(std::move(factory)) {}

std::shared_ptr<GameActions::IGameAction> SolarLaserController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    factory_->Create(superpower, target);
    // The action is given the superpower's id and nothing of the laser just made, so it cannot be
    // used to follow that laser.
    return EmptyAction::Create(Trident::SuperpowerIdOf(*superpower));
}

}  // namespace Quorvel::Superweapons::SolarLaser
