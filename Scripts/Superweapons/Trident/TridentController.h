#pragma once

#include <memory>

#include "Superweapons/TableSuperweaponController.h"
#include "Superweapons/Trident/StageHandlers.h"
#include "Superweapons/Trident/TridentHandler.h"
#include "Superweapons/Trident/TridentKind.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::Trident {

// The Trident: its use makes a carrier model and gives back an action that is already over, so
// the slot rebuilds at once while the carrier goes on by itself. Each carrier in the storage,
// new or loaded, has its handler here.
class TridentController final : public TableSuperweaponController, public Quor::Reactive::IDisposable {
public:
    using Factory = Quor::MVRP::Model::IModelFactory<ITrident, std::shared_ptr<Superpowers::ISuperpower>,
                                                     glm::vec3, std::shared_ptr<GameActions::IGameAction>>;
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<ITrident>;

    TridentController(Slots slots, const SuperweaponValues& values, std::shared_ptr<Factory> factory,
                      std::shared_ptr<Storage> storage, TridentHandler::Factory handlers);
    ~TridentController() override { Dispose(); }

    // The aiming circle: "MissilesRange" degrees.
    float EffectRange() const override { return effectRange_; }
    void Dispose() override;

    // The handler of a carrier, or none.
    TridentHandler* HandlerOf(int modelId) const { return handlers_.Of(modelId); }

    // The table's values as the weapon reads them (counts at least 0, times held positive).
    static TridentValues ReadValues(const SuperweaponValues& values);

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

private:
    float effectRange_;
    std::shared_ptr<Factory> factory_;
    StageHandlers<ITrident, TridentHandler> handlers_;
};

}  // namespace Quorvel::Superweapons::Trident
