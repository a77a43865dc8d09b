#pragma once

#include <memory>

#include "GameActions/IGameAction.h"
#include "Rockets/WeaponType.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Nations {
class INation;
}

namespace Quorvel::Constructions {

// The record of one construction or dismantling: which rockets, where, and its action. The
// record and its action dispose each other.
class IConstructionAction : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual Rockets::WeaponType Weapon() const = 0;
    virtual std::shared_ptr<Nations::INation> Nation() const = 0;
    // Rockets being built, or 1 for a dismantling.
    virtual int Amount() const = 0;
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
};

}  // namespace Quorvel::Constructions
