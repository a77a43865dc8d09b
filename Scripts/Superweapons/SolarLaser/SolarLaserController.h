#pragma once

#include <memory>

#include "Superweapons/SolarLaser/SolarLaserHandler.h"
#include "Superweapons/SolarLaser/SolarLaserKind.h"
#include "Superweapons/TableSuperweaponController.h"
#include "Superweapons/Trident/StageHandlers.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::SolarLaser {

// The solar laser: its use makes a laser model and gives back an action that is already over,
// so the slot rebuilds at once while the laser goes on by itself. Each laser in the storage, new
// or loaded, has its handler here.
class SolarLaserController final : public TableSuperweaponController, public Quor::Reactive::IDisposable {
public:
    using Factory =
        Quor::MVRP::Model::IModelFactory<ISolarLaser, std::shared_ptr<Superpowers::ISuperpower>, glm::vec3>;
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<ISolarLaser>;

    SolarLaserController(Slots slots, const SuperweaponValues& values, std::shared_ptr<Factory> factory,
                         std::shared_ptr<Storage> storage, SolarLaserHandler::Factory handlers);
    ~SolarLaserController() override { Dispose(); }

    // The aiming circle: "DamageRadius" degrees.
    float EffectRange() const override { return effectRange_; }
    void Dispose() override;

    // The handler of a laser, or none.
    SolarLaserHandler* HandlerOf(int modelId) const { return handlers_.Of(modelId); }

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

private:
    float effectRange_;
    std::shared_ptr<Factory> factory_;
    Trident::StageHandlers<ISolarLaser, SolarLaserHandler> handlers_;
};

}  // namespace Quorvel::Superweapons::SolarLaser
