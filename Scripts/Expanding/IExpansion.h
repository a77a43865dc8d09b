#pragma once

#include <memory>

#include "GameActions/IGameAction.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Nations {
class INation;
}

namespace Quorvel::Expanding {

// A nation's running expansion into a neighbouring country. It goes with its nation and with
// its action, and disposing it disposes the action.
class IExpansion : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual std::shared_ptr<Nations::INation> ExpandingNation() const = 0;
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
    virtual int TargetCountryId() const = 0;
    virtual int SuperpowerId() const = 0;
};

}  // namespace Quorvel::Expanding
