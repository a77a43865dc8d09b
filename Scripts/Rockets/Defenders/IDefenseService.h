#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Nations/INation.h"
#include "Rockets/DefenderData.h"
#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Rockets::Defenders {

// What a successful decision fills and the launch reads: one per command.
struct DefenseInfo {
    std::shared_ptr<Offenders::IOffender> Target;
    const DefenderData* Defender = nullptr;
};

// Decides where and at what a nation's interceptor can fire, and hands the launch to the
// defensive rockets controller. Distances are straight world-space distances, compared squared.
class IDefenseService {
public:
    using OffenderList = std::vector<std::shared_ptr<Offenders::IOffender>>;

    virtual ~IDefenseService() = default;
    // The row of the first silo (Cruise, IRBM, ICBM) holding a ready interceptor, or null.
    virtual const DefenderData* TryGetDefender(const Nations::INation& nation) const = 0;
    // Appends every enemy rocket, not yet targeted, strictly closer than the defender's range
    // and not listed yet; nothing without a defender.
    virtual void GetPossibleTargetsNonAlloc(const Nations::INation& nation, OffenderList& targets) const = 0;
    // The quick decision: the nearest enemy rocket nobody is intercepting, within range (ends
    // included), the first in storage order winning a tie.
    virtual bool CanDefend(const Nations::INation& nation, DefenseInfo& info) = 0;
    // The manual decision for a given rocket: an idle nation, an enemy rocket within range (ends
    // included), whether or not it is targeted already.
    virtual bool CanDefend(const Nations::INation& nation,
                           const std::shared_ptr<Offenders::IOffender>& rocket, DefenseInfo& info) = 0;
    // Launch from the nation's country.
    virtual void Defend(const std::shared_ptr<Nations::INation>& nation, const DefenseInfo& info) = 0;
    // Launch from a point for a superpower.
    virtual void Defend(int superpowerId, const glm::vec3& origin, const DefenseInfo& info) = 0;
    // Where the target will be when an interceptor launched now arrives (its path's end when
    // its flight is over by then).
    virtual glm::vec3 CalculateInterceptionPoint(int superpowerId, const DefenseInfo& info) const = 0;
    // Some live defender has this rocket as its target.
    virtual bool IsRocketAlreadyTargeted(const Offenders::IOffender& rocket) const = 0;
};

}  // namespace Quorvel::Rockets::Defenders
