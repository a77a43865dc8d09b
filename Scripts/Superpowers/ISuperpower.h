#pragma once

#include <memory>

#include "Superpowers/EffectsBlackboard.h"
#include "Superpowers/ISuperpowerData.h"
#include "mvrp/Model/IModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Nations {
class INation;
}

namespace Quorvel::Superpowers {

// One superpower of a match, as the world sees it. Observed properties: "SiloCapacity",
// "CruiseLevel", "IRBMLevel", "ICBMLevel" (copied from the blackboard), "Capital"; the
// collection "Nations".
class ISuperpower : public Quor::MVRP::Model::IModel {
public:
    using NationList = Quor::Reactive::ReactiveCollection<std::shared_ptr<Nations::INation>>;

    virtual const std::shared_ptr<const ISuperpowerData>& StaticData() const = 0;
    virtual EffectsBlackboard& Effects() = 0;
    // The rockets one silo of a nation may hold.
    virtual int SiloCapacity() const = 0;
    virtual int CruiseLevel() const = 0;
    virtual int IRBMLevel() const = 0;
    virtual int ICBMLevel() const = 0;
    // Its nations; a disposed nation leaves the list by itself.
    virtual NationList& Nations() = 0;
    virtual std::shared_ptr<Nations::INation> Capital() const = 0;
    virtual void SetCapital(std::shared_ptr<Nations::INation> value) = 0;
};

}  // namespace Quorvel::Superpowers
