/*
 * Starts solar lasers and ties each stored one to a handler. UseImpl only creates the model; the
 * handler, made through the storage, then drives its stages.
 */
#include "Superweapons/SolarLaser/SolarLaserController.h"

#include <utility>

#include "Superweapons/EmptyAction.h"
#include "data-management/Generated/Tables.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Superweapons::SolarLaser {

// The table's radius is in degrees and effectRange_ in radians: 3 degrees become about 0.052. The
// lambda owns the handler factory, so it lives as long as handlers_ needs it.
SolarLaserController::SolarLaserController(Slots slots, const SuperweaponValues& values,
                                           std::shared_ptr<Factory> factory, std::shared_ptr<Storage> storage,
                                           SolarLaserHandler::Factory handlers)
    : TableSuperweaponController(Rockets::WeaponType::SolarLaser, std::move(slots), values),
      effectRange_(values.Float(Quor::DataManagement::Generated::Tables::SOLAR_LASER,
                                Quor::DataManagement::Generated::Tables::SolarLaser::Headers::DAMAGE_RADIUS) *
                   Quor::QuorUtilities::Science::VectorMath::Deg2Rad),
      factory_(std::move(factory)),
      handlers_(storage, [make = std::move(handlers)](const auto& model) { return make.Create(model); }) {}

std::shared_ptr<GameActions::IGameAction> SolarLaserController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    factory_->Create(superpower, target);
    // The empty action still names its owner, or -1 when the superpower has no static data.
    return EmptyAction::Create(superpower->StaticData() ? superpower->StaticData()->SuperpowerId() : -1);
}

void SolarLaserController::Dispose() {
    handlers_.Dispose();
}

}  // namespace Quorvel::Superweapons::SolarLaser
