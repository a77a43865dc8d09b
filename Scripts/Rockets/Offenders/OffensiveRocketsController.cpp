/*
 * Launches offensive rockets, singly or as a dravel of many, and settles what becomes of each
 * offender. Launching goes through the launcher, then spends the silo and starts a cooldown.
 * Settling is driven by the offenders' storage instead: an added offender gets subscriptions for
 * being shot down and for hitting, kept in resolutions_ under its address until it is removed. An
 * offender that reaches the storage by another route, such as a load, is therefore handled the
 * same way.
 */
#include "Rockets/Offenders/OffensiveRocketsController.h"

#include <algorithm>
#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "Rockets/Offenders/OffenderExtensions.h"
#include "Rockets/Offenders/RocketsUtility.h"
#include "Rockets/WeaponTypeUtility.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Rockets::Offenders {

using GameActions::GameActionState;
using GameActions::GameActionType;

// The base class is initialised first and reads its services before they are moved into s_. The
// storage subscriptions come last because their handlers use s_.
OffensiveRocketsController::OffensiveRocketsController(Services services)
    : RocketsController(services.rockets, services.cooldowns, services.actions), s_(std::move(services)) {
    added_ = s_.offenders->Added().Subscribe([this](const std::shared_ptr<IOffender>& o) { OnAdded(o); });
    removed_ =
        s_.offenders->Removed().Subscribe([this](const std::shared_ptr<IOffender>& o) { OnRemoved(o); });
}

// A null power is accepted: the rocket flies at level 0 and no last attack is recorded. The owner
// of the offender comes from the launching nation, not from the power.
std::shared_ptr<GameActions::IGameAction> OffensiveRocketsController::Launch(
    const std::shared_ptr<Superpowers::ISuperpower>& power, const std::shared_ptr<Nations::INation>& from,
    const glm::vec3& to, const Rockets::OffenderData& offenderData) {
    if (const auto war = s_.stateOfWar->Value()) {
        war->SetIsPeacePossible(false);
    }
    const auto type = offenderData.Type();
    const int level = power ? Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*power, type) : 0;
    const auto offender =
        s_.launcher->LaunchAttack(from->Country()->Position(), to, from->Owner(), offenderData, level);

    // The target country is worked out from the offender, so it can be known only after the
    // launch.
    const int target = OffenderExtensions::GetTargetGraphId(*offender);
    const auto targetNation = s_.nations->GetNationByCountryId(target);
    // A target country that belongs to no nation leaves the last attack as it was. Without a clock
    // the attack is stamped 0.
    if (targetNation && power) {
        const auto clock = s_.playTime ? s_.playTime->Value() : nullptr;
        power->SetLastAttack({targetNation->Owner(), clock ? clock->PlayTime() : 0.0f});
    }
    from->Silos()->GetRockets(type).Spend();
    StartCooldown(power.get(), *from, type, GameActionType::Defend);
    return offender->Action();
}

// A nation without an attack command counts as unable to attack.
bool OffensiveRocketsController::CanAttack(const Nations::INation& nation) {
    const auto command = nation.AttackCommand();
    return command && command->IsAvailable();
}

// Refills the caller's collection with one planned attack for each ready rocket in reach. Nothing
// is launched or spent, so the plan can be made repeatedly; a null power leaves it empty.
void OffensiveRocketsController::GetDravelOnTargetNonAlloc(
    const std::shared_ptr<Superpowers::ISuperpower>& power, const glm::vec3& target,
    AttackCollection& possibleAttacks) {
    possibleAttacks.Superpower = power;
    possibleAttacks.Attacks.clear();
    if (!power) {
        return;
    }
    struct Reach {
        WeaponType type;
        const Rockets::OffenderData* row;
        float min;
        float max;
    };
    // Ranges depend on the power's level but not on the nation, so they are worked out once before
    // the loop. There is room for three types, and RegularRockets must not outgrow that.
    std::array<Reach, 3> reaches{};
    for (std::size_t i = 0; i < WeaponTypeUtility::RegularRockets.size(); ++i) {
        const auto type = WeaponTypeUtility::RegularRockets[i];
        const auto& row = s_.offenderRows->GetOffenderData(type);
        const int level = Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*power, type);
        reaches[i] = {type, &row, row.MinGlobeRange(), row.MaxGlobeRangeAt(level)};
    }
    for (const auto& nation : power->Nations()) {
        if (!nation || !CanAttack(*nation)) {
            continue;
        }
        // Dividing by 180 turns the angle into a share of half the globe: 90 becomes 0.5. Both
        // limits are inclusive, so a maximum of 0.5 still reaches that target and 0.4 does not.
        const float range = s_.globe->GetAngleBetweenPoints(nation->Country()->Position(), target) / 180.0f;
        for (const Reach& reach : reaches) {
            if (range < reach.min || range > reach.max) {
                continue;
            }
            const int ready = nation->Silos()->GetRockets(reach.type).Ready();
            // Two ready rockets give two entries, each with its own random spread. A nation in
            // reach with several types adds entries for each type.
            for (int i = 0; i < ready; ++i) {
                possibleAttacks.Attacks.push_back(
                    {nation, RocketsUtility::AddSpread(target, s_.dravelSpread, *s_.random), reach.row});
            }
        }
    }
}

// Carries out a plan from GetDravelOnTargetNonAlloc. The silos may have changed since it was made,
// so each entry is checked again and skipped if it can no longer be launched.
void OffensiveRocketsController::PerformDravel(const AttackCollection& possibleAttacks) {
    // The list is a member reused between dravels; entries left from the last one would put those
    // nations on cooldown again.
    dravelCooldowns_.clear();
    if (possibleAttacks.Attacks.empty()) {
        return;
    }
    const auto& power = possibleAttacks.Superpower;
    for (const AttackData& attack : possibleAttacks.Attacks) {
        if (!attack.Attacker || attack.Offender == nullptr || !CanAttack(*attack.Attacker)) {
            continue;
        }
        const auto type = attack.Offender->Type();
        auto& silo = attack.Attacker->Silos()->GetRockets(type);
        // Tested per entry because earlier entries of this loop spend from the same silo.
        if (silo.Ready() < 1) {
            continue;
        }
        const float cooldown = rockets_->GetByType(type).Cooldown();
        auto known = std::find_if(dravelCooldowns_.begin(), dravelCooldowns_.end(),
                                  [&](const auto& entry) { return entry.first == attack.Attacker; });
        // A nation gets one cooldown, the longest among the types it launched: 20 and then 35
        // leaves 35. The first value is raised to at least 0, so a negative cooldown never gets
        // through.
        if (known == dravelCooldowns_.end()) {
            dravelCooldowns_.emplace_back(attack.Attacker, std::max(0.0f, cooldown));
        } else {
            known->second = std::max(known->second, cooldown);
        }
        const glm::vec3 aim = RocketsUtility::AddSpread(attack.AttackPos, s_.dravelSpread, *s_.random);
        const int level = power ? Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*power, type) : 0;
        s_.launcher->LaunchAttack(attack.Attacker->Country()->Position(), aim, attack.Attacker->Owner(),
                                  *attack.Offender, level);
        silo.Spend();
    }
    // Every planned rocket has left before any nation starts to reload.
    for (const auto& [nation, cooldown] : dravelCooldowns_) {
        StartCooldown(power.get(), *nation, cooldown, GameActionType::Attack);
    }
    // Raised once for any plan that had entries, even if all of them were skipped; an empty plan
    // returned earlier without it.
    dravelLaunched_.Raise(power);
}

void OffensiveRocketsController::OnAdded(const std::shared_ptr<IOffender>& offender) {
    if (!offender) {
        return;
    }
    IOffender* o = offender.get();
    // A second add of the same offender finds its entry and stops here, so a hit is not subscribed
    // twice and damage is not dealt twice.
    const auto [at, added] = resolutions_.try_emplace(o);
    if (!added) {
        return;
    }
    Resolution& resolution = at->second;
    // Zero already counts as shot down: 0.5 lets the rocket fly on, 0 interrupts its action. The
    // lambda holds a bare pointer, so this subscription must end when the offender leaves the
    // storage.
    resolution.downed = o->GetProperty<float>("HitPoints").Subscribe([o](const float& hitPoints) {
        if (hitPoints <= 0.0f) {
            if (const auto action = o->Action()) {
                action->Interrupt();
            }
        }
    });
    const auto action = o->Action();
    if (!action) {
        return;
    }
    // A part that completed before a save has hit already; only a completion still to come hits.
    if (const auto attack = action->WhenType(GameActionType::Attack);
        attack && attack->State() != GameActionState::Completed) {
        resolution.hit = GameActions::GameActionExtensions::SubscribeToStateCompleted(
            *attack, [this, o](GameActions::IGameAction&) {
                // The hit is reported before damage is dealt. The damage follows the distribution
                // stored in the offender, while the hit uses the destination it has now.
                s_.hits->RocketHit(*o, o->Destination());
                s_.damage->DistributeDamage(o->OffenderData().CountryDamage(), o->DamageDistribution());
            });
    }
    // A return leg already under way was saved with its path reversed.
    if (const auto back = action->WhenType(GameActionType::Return); back && !back->IsActive()) {
        auto reversed = std::make_shared<bool>(false);
        resolution.returnLeg =
            back->GetProperty<bool>("IsActive").Subscribe([o, reversed](const bool& active) {
                if (active && !*reversed) {
                    *reversed = true;
                    auto path = o->Trajectory();
                    path.Reverse();
                }
            });
    }
}

// Ends the subscriptions that hold the offender's bare pointer. An offender without an entry, for
// instance after Dispose, is ignored.
void OffensiveRocketsController::OnRemoved(const std::shared_ptr<IOffender>& offender) {
    const auto it = resolutions_.find(offender.get());
    if (it == resolutions_.end()) {
        return;
    }
    // The entry leaves the map before it is disposed, so anything that disposal sets off finds the
    // map already up to date.
    auto resolution = std::move(it->second);
    resolutions_.erase(it);
    resolution.Dispose();
}

void OffensiveRocketsController::Dispose() {
    // Storage events are dropped first, so no offender can be added while the remaining entries
    // are being ended.
    added_ = {};
    removed_ = {};
    // The map is moved out before the loop so that a nested removal cannot invalidate the
    // iteration. The clear gives the moved-from map a definite empty state.
    auto resolutions = std::move(resolutions_);
    resolutions_.clear();
    for (auto& [offender, resolution] : resolutions) {
        resolution.Dispose();
    }
}

}  // namespace Quorvel::Rockets::Offenders
