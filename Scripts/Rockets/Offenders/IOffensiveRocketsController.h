#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "Nations/INation.h"
#include "Rockets/OffenderData.h"
#include "Superpowers/ISuperpower.h"
#include "reactive/Fwd.h"

namespace Quorvel::Rockets::Offenders {

// One planned rocket of a Dravel strike: from which nation, at which aim point, with which row.
struct AttackData {
    std::shared_ptr<Nations::INation> Attacker;
    glm::vec3 AttackPos{0.0f};
    const Rockets::OffenderData* Offender = nullptr;
};

// A Dravel plan, reused by its holder between plans.
struct AttackCollection {
    std::shared_ptr<Superpowers::ISuperpower> Superpower;
    std::vector<AttackData> Attacks;
};

class IOffensiveRocketsController {
public:
    virtual ~IOffensiveRocketsController() = default;
    // A single rocket of `offenderData`'s type from `from` at `to`; returns the flight action.
    virtual std::shared_ptr<GameActions::IGameAction> Launch(
        const std::shared_ptr<Superpowers::ISuperpower>& power, const std::shared_ptr<Nations::INation>& from,
        const glm::vec3& to, const Rockets::OffenderData& offenderData) = 0;
    // Fills `possibleAttacks` with every ready rocket of `power` that reaches `target`.
    virtual void GetDravelOnTargetNonAlloc(const std::shared_ptr<Superpowers::ISuperpower>& power,
                                           const glm::vec3& target, AttackCollection& possibleAttacks) = 0;
    // Launches the planned rockets that are still ready.
    virtual void PerformDravel(const AttackCollection& possibleAttacks) = 0;
};

// Raised with the attacking superpower after a Dravel strike that had a plan.
class IDravelNotifier {
public:
    using DravelEvent = Quor::Reactive::Event<const std::shared_ptr<Superpowers::ISuperpower>&>;
    virtual ~IDravelNotifier() = default;
    virtual DravelEvent& DravelLaunched() = 0;
};

}  // namespace Quorvel::Rockets::Offenders
