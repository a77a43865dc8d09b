#pragma once

#include <memory>
#include <vector>

namespace Quorvel::Superpowers {
class ISuperpower;
}
namespace Quorvel::GameActions {
class IGameAction;
}

namespace Quorvel::Diplomacy {

// Runs the talks and the changes of pacts.
class IDiplomacyController {
public:
    virtual ~IDiplomacyController() = default;
    // The Negotiate action of the new talks, or null when they cannot start.
    virtual std::shared_ptr<GameActions::IGameAction> StartTalks(
        const std::shared_ptr<Superpowers::ISuperpower>& askingPower,
        const std::shared_ptr<Superpowers::ISuperpower>& receivingPower) = 0;
    // Interrupts the talks the power takes part in, for every participant; nothing without talks.
    virtual void LeaveTalks(const Superpowers::ISuperpower& leaver) = 0;
    // Takes the power out of its pact; nothing without a pact.
    virtual void LeaveTreaty(const std::shared_ptr<Superpowers::ISuperpower>& leaver) = 0;
};

// The developer's shortcut: a pact of the given powers at once, without talks or rules.
class IDiplomacyCheats {
public:
    virtual ~IDiplomacyCheats() = default;
    virtual void ForgeTreaty(const std::vector<std::shared_ptr<Superpowers::ISuperpower>>& powers) = 0;
};

}  // namespace Quorvel::Diplomacy
