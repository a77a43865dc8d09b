#pragma once

#include <memory>

#include "Superweapons/SolarLaser/SolarLaserHandler.h"
#include "Superweapons/SolarLaser/SolarLaserKind.h"
#include "Superweapons/Trident/StageSuperweaponController.h"

namespace Quorvel::Superweapons::SolarLaser {

// The solar laser: its use makes a laser model and gives back an action that is already over,
// so the slot rebuilds at once while the laser goes on by itself. Each laser in the storage, new
// or loaded, has its handler here.
class SolarLaserController final
    : public Trident::StageSuperweaponController<ISolarLaser, SolarLaserHandler> {
public:
    using Factory =
        Quor::MVRP::Model::IModelFactory<ISolarLaser, std::shared_ptr<Superpowers::ISuperpower>, glm::vec3>;

    // The aiming circle: "DamageRadius" degrees.
    SolarLaserController(Slots slots, const SuperweaponValues& values, std::shared_ptr<Factory> factory,
                         std::shared_ptr<Storage> storage, SolarLaserHandler::Factory handlers);

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

private:
    std::shared_ptr<Factory> factory_;
};

}  // namespace Quorvel::Superweapons::SolarLaser
