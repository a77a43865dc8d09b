#pragma once

#include <memory>

#include "Superweapons/Trident/StageSuperweaponController.h"
#include "Superweapons/Trident/TridentHandler.h"
#include "Superweapons/Trident/TridentKind.h"

namespace Quorvel::Superweapons::Trident {

// The Trident: its use makes a carrier model and gives back an action that is already over, so
// the slot rebuilds at once while the carrier goes on by itself. Each carrier in the storage,
// new or loaded, has its handler here.
class TridentController final : public StageSuperweaponController<ITrident, TridentHandler> {
public:
    using Factory = Quor::MVRP::Model::IModelFactory<ITrident, std::shared_ptr<Superpowers::ISuperpower>,
                                                     glm::vec3, std::shared_ptr<GameActions::IGameAction>>;

    // The aiming circle: "MissilesRange" degrees.
    TridentController(Slots slots, const SuperweaponValues& values, std::shared_ptr<Factory> factory,
                      std::shared_ptr<Storage> storage, TridentHandler::Factory handlers);

    // The table's values as the weapon reads them (counts at least 0, times held positive).
    static TridentValues ReadValues(const SuperweaponValues& values);

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

private:
    std::shared_ptr<Factory> factory_;
};

}  // namespace Quorvel::Superweapons::Trident
