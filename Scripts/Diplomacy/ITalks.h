#pragma once

#include <memory>
#include <vector>

#include "mvrp/Model/IModel.h"

namespace Quorvel::Superpowers {
class ISuperpower;
}
namespace Quorvel::GameActions {
class IGameAction;
}

namespace Quorvel::Diplomacy {

// Talks under way towards a pact, timed by their Negotiate action. Not saved. The talks and
// their action dispose each other.
class ITalks : public Quor::MVRP::Model::IModel {
public:
    using PowerList = std::vector<std::shared_ptr<Superpowers::ISuperpower>>;

    // The power that asked.
    virtual std::shared_ptr<Superpowers::ISuperpower> Initiator() const = 0;
    // The power that was asked.
    virtual std::shared_ptr<Superpowers::ISuperpower> Receiver() const = 0;
    // Every member of the receiver's side, then every member of the initiator's side.
    virtual const PowerList& ParticipatingSuperpowers() const = 0;
    // The Negotiate action that times the talks.
    virtual std::shared_ptr<GameActions::IGameAction> Progress() const = 0;
};

}  // namespace Quorvel::Diplomacy
