#pragma once

#include <memory>

#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Superpowers {
class ISuperpower;
}

namespace Quorvel::Diplomacy {

// A non-aggression pact between superpowers. Its membership never changes: a member that leaves
// makes a new pact of the others. Saved: "ParticipatingPowers".
class ITreaty : public Quor::MVRP::Serialization::ISerializableModel {
public:
    using PowerList = Quor::Reactive::ReactiveCollection<std::shared_ptr<Superpowers::ISuperpower>>;

    // The members in order.
    virtual const PowerList& ParticipatingPowers() const = 0;
    // Whether a member's catalogue id is `superpowerId`.
    virtual bool IsMember(int superpowerId) const = 0;
};

}  // namespace Quorvel::Diplomacy
