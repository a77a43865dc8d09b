#pragma once

#include <memory>

#include "GameActions/IGameAction.h"
#include "Nations/INation.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Superweapons::NationFire {

// One burning nation: it goes out with its nation. Observed property: "BurningAction".
class INationFire : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual std::shared_ptr<Nations::INation> Nation() const = 0;
    // The burning period running now; none between its end and the explosion that follows.
    virtual std::shared_ptr<GameActions::IGameAction> BurningAction() const = 0;
    virtual void SetBurningAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
};

}  // namespace Quorvel::Superweapons::NationFire
