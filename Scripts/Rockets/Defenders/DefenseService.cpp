/*
 * Chooses which enemy rocket a nation can shoot at and where to meet it, then passes the launch to
 * the controller. Range checks take their row from `TryGetDefender` and measure to the rocket's
 * present position. A successful `CanDefend` fills a `DefenseInfo`, which `Defend` needs in order
 * to act. The interception point comes from the same sampling function as the distances, asked for
 * a later moment.
 */
#include "Rockets/Defenders/DefenseService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Rockets::Defenders {

using Superpowers::SuperpowerExtensions;

DefenseService::DefenseService(Services services) : s_(std::move(services)) {}

// Turns seconds into a share of the flight: at progress 0.4 of a 20 second flight, 5 seconds ahead
// samples 0.4 + 0.25 = 0.65, while 15 seconds ahead gives 1.15 and is held at 1.
glm::vec3 DefenseService::SampleTrajectoryAfterSeconds(const Offenders::IOffender& rocket, float seconds) {
    const auto action = rocket.Action();
    // A rocket whose flight is gone has nowhere left to be but its path's end.
    float t = action ? action->Progress() + seconds / action->Duration() : 1.0f;
    if (!(t < 1.0f)) {
        t = 1.0f;  // also a NaN from 0 seconds of a flight of no duration
    }
    return rocket.Trajectory().Sample(t);
}

namespace {

// Zero seconds ahead means the present position. Offsets of 3 and 4 on two axes give 25, so the
// result must be compared with a squared range.
float SqrDistance(const glm::vec3& from, const Offenders::IOffender& rocket) {
    const glm::vec3 d = from - DefenseService::SampleTrajectoryAfterSeconds(rocket, 0.0f);
    return glm::dot(d, d);
}

}  // namespace

float DefenseService::GetSqrDistanceToRocket(const Nations::INation& nation,
                                             const Offenders::IOffender& rocket) {
    return SqrDistance(nation.Country()->Position(), rocket);
}

// The order of the silos decides, not their range: a later silo that reaches further is not
// considered while an earlier one is ready. The pointer refers to the repository's row, so that
// row must outlive any `DefenseInfo` carrying it.
const DefenderData* DefenseService::TryGetDefender(const Nations::INation& nation) const {
    for (const auto& silo : nation.Silos()->SiloArray()) {
        if (silo && silo->Ready() >= 1 && s_.rows->IsDefender(silo->Type())) {
            return &s_.rows->GetDefenderData(silo->Type());
        }
    }
    return nullptr;
}

// The list is not cleared first, so calls for several nations can build one list, and the search
// through `targets` keeps a rocket from entering twice.
void DefenseService::GetPossibleTargetsNonAlloc(const Nations::INation& nation, OffenderList& targets) const {
    const DefenderData* defender = TryGetDefender(nation);
    if (defender == nullptr) {
        return;
    }
    // With a range of 10 this is 100. A rocket exactly 10 away fails `100 < 100` and is not
    // listed, yet both `CanDefend` overloads accept it, as they refuse only above 100.
    const float range = defender->DefenseRange() * defender->DefenseRange();
    const glm::vec3 from = nation.Country()->Position();
    for (const auto& rocket : s_.offenders->Entities()) {
        if (!rocket || rocket->OwnerId() == nation.Owner() || !(SqrDistance(from, *rocket) < range) ||
            IsRocketAlreadyTargeted(*rocket) ||
            std::find(targets.begin(), targets.end(), rocket) != targets.end()) {
            continue;
        }
        targets.push_back(rocket);
    }
}

bool DefenseService::CanDefend(const Nations::INation& nation, DefenseInfo& info) {
    const DefenderData* defender = TryGetDefender(nation);
    if (defender == nullptr) {
        return false;
    }
    const glm::vec3 from = nation.Country()->Position();
    // Points at an element of the collection being walked, so that collection must stay unchanged
    // until `info.Target` takes its copy.
    const std::shared_ptr<Offenders::IOffender>* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& rocket : s_.offenders->Entities()) {
        if (!rocket || rocket->OwnerId() == nation.Owner()) {
            continue;
        }
        // Only a strictly nearer rocket replaces: the first in storage order wins a tie. A
        // targeted one never counts, so it is asked only of a rocket that would replace.
        const float distance = SqrDistance(from, *rocket);
        if (distance < nearestDistance && !IsRocketAlreadyTargeted(*rocket)) {
            nearestDistance = distance;
            nearest = &rocket;
        }
    }
    // One range check after the loop is enough: if the nearest untargeted rocket is too far, the
    // others are too.
    if (nearest == nullptr || nearestDistance > defender->DefenseRange() * defender->DefenseRange()) {
        return false;
    }
    info.Target = *nearest;
    info.Defender = defender;
    // Runs on each successful decision, before any launch, so calling this overload has an effect
    // beyond filling `info`.
    if (s_.tutorial) {
        s_.tutorial->TriggerTutorialSequence(Tutorial::TutorialStepId::Defend1);
    }
    return true;
}

// Like the quick decision, it writes to `info` only on success; after a false result `info` still
// holds what it held before.
bool DefenseService::CanDefend(const Nations::INation& nation,
                               const std::shared_ptr<Offenders::IOffender>& rocket, DefenseInfo& info) {
    if (nation.Activity() || !rocket || rocket->OwnerId() == nation.Owner()) {
        return false;
    }
    const DefenderData* defender = TryGetDefender(nation);
    if (defender == nullptr ||
        GetSqrDistanceToRocket(nation, *rocket) > defender->DefenseRange() * defender->DefenseRange()) {
        return false;
    }
    info.Target = rocket;
    info.Defender = defender;
    return true;
}

// Checks that both halves of the decision are present but does not repeat the range or ownership
// tests, so a decision should be used while it is fresh.
void DefenseService::Defend(const std::shared_ptr<Nations::INation>& nation, const DefenseInfo& info) {
    if (!nation || !info.Target || info.Defender == nullptr) {
        return;  // no decision was made
    }
    const glm::vec3 point = CalculateInterceptionPoint(nation->Owner(), info);
    s_.controller->Intercept(nation, point, info.Target, *info.Defender);
}

// This path takes no nation, so the controller neither spends a silo's rocket nor starts a
// cooldown.
void DefenseService::Defend(int superpowerId, const glm::vec3& origin, const DefenseInfo& info) {
    if (!info.Target || info.Defender == nullptr) {
        return;
    }
    const glm::vec3 point = CalculateInterceptionPoint(superpowerId, info);
    s_.controller->Intercept(superpowerId, origin, point, info.Target, *info.Defender);
}

// The lead time must equal the interceptor's flight time, which the controller reads from the same
// `ReactionTimeAt` with the same level lookup. For a reaction time of 4 seconds and a target
// halfway through a 10 second flight, the point lies at 0.5 + 0.4 = 0.9 of its path. An unknown
// superpower counts as level 0.
glm::vec3 DefenseService::CalculateInterceptionPoint(int superpowerId, const DefenseInfo& info) const {
    const auto power = SuperpowerExtensions::Find(*s_.superpowers, superpowerId);
    const int level = power ? SuperpowerExtensions::GetRocketLevelIndex(*power, info.Defender->Type()) : 0;
    return SampleTrajectoryAfterSeconds(*info.Target, info.Defender->ReactionTimeAt(level));
}

// Compares object addresses, not ids, and walks the defenders on each call. A defender whose
// target was cleared matches nothing.
bool DefenseService::IsRocketAlreadyTargeted(const Offenders::IOffender& rocket) const {
    for (const auto& defender : s_.defenders->Entities()) {
        if (defender && defender->Target().get() == &rocket) {
            return true;
        }
    }
    return false;
}

}  // namespace Quorvel::Rockets::Defenders
