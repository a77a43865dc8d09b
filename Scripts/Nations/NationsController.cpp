/*
 * Creates nations on countries and keeps each one in step with its country, its owner and the
 * stuns that hit it. Claiming only prepares the country, has the factory build the nation and
 * marks the country; the commands and watches are attached when the nations storage reports the
 * nation as added. From then on, property subscriptions drive everything: country state, stun,
 * activity, hit points and owner capacity each lead to a small handler. The subscriptions are kept
 * per nation id and end when that nation starts disposing. Stun slow-downs are counted in a shared
 * object, because several nations can work on one activity.
 */
#include "Nations/NationsController.h"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Superpowers/SuperpowerExtensions.h"
#include "logging/QuorLog.h"
#include "reactive/Changes.h"
#include "reactive/Event.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::Nations {

using Countries::CountryState;
using GameActions::GameActionType;
using GameActions::IGameAction;
using Quorvel::Utilities::Logging::QuorLog;

NationsController::NationsController(
    std::shared_ptr<NationFactory> factory,
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<INation>> nations,
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers,
    std::shared_ptr<Countries::ICountryController> countries, NationCommandFactories commands,
    std::shared_ptr<StunSlowdowns> slowdowns)
    : factory_(std::move(factory)),
      nations_(std::move(nations)),
      superpowers_(std::move(superpowers)),
      countries_(std::move(countries)),
      commands_(std::move(commands)),
      slowdowns_(slowdowns ? std::move(slowdowns) : std::make_shared<StunSlowdowns>()) {
    // Both handlers capture a bare this, so these subscriptions must not outlive the controller;
    // Dispose ends them.
    added_ = nations_->Added().Subscribe([this](const std::shared_ptr<INation>& n) { OnNationAdded(n); });
    removed_ =
        nations_->Removed().Subscribe([this](const std::shared_ptr<INation>& n) { OnNationRemoved(n); });
}

NationsController::~NationsController() {
    Dispose();
}

// Runs from the destructor and can also be called earlier through IDisposable, so it may run twice
// on one controller. The storage subscriptions go first, so that no newly added nation opens a
// watch after the clearing.
void NationsController::Dispose() {
    added_.Dispose();
    removed_.Dispose();
    watches_.Clear();
}

// The key under which byCountry_ finds a nation. It is the same graph id that callers pass as
// countryId.
std::optional<int> NationsController::CountryKey(const INation& nation) {
    const auto country = nation.Country();
    return country ? std::optional<int>(country->GraphId()) : std::nullopt;
}

std::shared_ptr<INation> NationsController::GetNationByCountryId(int countryId) {
    const auto* nation = byCountry_.Find(*nations_, countryId);
    return nation ? *nation : nullptr;
}

std::optional<int> NationsController::OwnerOfNationOn(int graphId) const {
    const auto* nation = byCountry_.Find(*nations_, graphId);
    return nation ? std::optional<int>((*nation)->Owner()) : std::nullopt;
}

std::shared_ptr<INation> NationsController::ClaimNation(int superpowerId, int countryId) {
    return Claim(superpowerId, countryId, false);
}

// The owner is looked up only after the claim, so a superpower id that is not in the storage still
// yields a nation, with no capital recorded for it.
std::shared_ptr<INation> NationsController::ClaimCapital(int superpowerId, int countryId) {
    auto nation = Claim(superpowerId, countryId, true);
    if (auto power = Superpowers::SuperpowerExtensions::Find(*superpowers_, superpowerId)) {
        power->SetCapital(nation);
    }
    return nation;
}

// Returns null when the country already has a nation or cannot be prepared. The standing nation is
// checked first, so a claim refused for that reason leaves the country untouched.
std::shared_ptr<INation> NationsController::Claim(int superpowerId, int countryId, bool asCapital) {
    if (auto standing = GetNationByCountryId(countryId)) {
        QuorLog::Warning(
            fmt::format("Player {0} tried to claim country {1} that was already claimed by power: {2}",
                        superpowerId, countryId, standing->Owner()));
        return nullptr;
    }
    auto country = countries_->PrepareForNation(countryId, asCapital, superpowerId);
    if (!country) {
        return nullptr;
    }
    auto nation = factory_->Create(country, std::make_shared<NationSilos>(), superpowerId);
    country->SetState(CountryState::Nation);
    return nation;
}

// Rounds up, so a damaged country keeps a started slot: capacity 3 plus 1 for a capital at 50 of
// 100 hit points gives 4 x 50 / 100 = 2, and at 51 gives 2.04, which becomes 3. With 0 hit points
// the result is 0.
int NationsController::CapacityFor(int ownerCapacity, bool isCapital, float hitPoints, float maxHitPoints) {
    // Written as a negation so that a NaN maximum also ends here, as do zero and negative ones.
    if (!(maxHitPoints > 0.0f)) {
        return 0;
    }
    const float slots = static_cast<float>(ownerCapacity + (isCapital ? 1 : 0)) * hitPoints / maxHitPoints;
    return Quor::QuorUtilities::Science::CheckedFloatToInt(std::ceil(slots));
}

// Each maker is tested before its call, because calling an empty std::function throws
// std::bad_function_call.
void NationsController::AttachCommands(const std::shared_ptr<INation>& nation) {
    if (commands_.Attack) {
        nation->SetAttackCommand(commands_.Attack(nation));
    }
    if (commands_.Expand) {
        nation->SetExpandCommand(commands_.Expand(nation));
    }
    if (commands_.Build) {
        nation->SetBuildCommand(commands_.Build(nation));
    }
    if (commands_.Deconstruct) {
        nation->SetDeconstructCommand(commands_.Deconstruct(nation));
    }
    if (commands_.QuickDefend) {
        nation->SetQuickDefendCommand(commands_.QuickDefend(nation));
    }
    if (commands_.ManualDefend) {
        nation->SetManualDefendCommand(commands_.ManualDefend(nation));
    }
}

void NationsController::OnNationAdded(const std::shared_ptr<INation>& nation) {
    auto country = nation ? nation->Country() : nullptr;
    if (!country || nation->IsDisposing()) {
        return;
    }
    AttachCommands(nation);

    const int id = nation->Id();
    auto& watch = watches_.Renew(id);
    // Ending the entry on disposal drops all the subscriptions gathered below in one go.
    watch.Add(nation->SubscribeDisposing([this, id](Quor::MVRP::Model::IModel&) { watches_.End(id); }));

    // The handlers hold the nation weakly; a shared pointer stored in its own watches would keep
    // it alive.
    std::weak_ptr<INation> weak = nation;
    // A loaded country may already be destroyed: the nation goes at once.
    auto state = country->GetProperty<CountryState>("State").Subscribe([weak](const CountryState&) {
        auto n = weak.lock();
        if (n && n->Country() && n->Country()->IsDestroyed()) {
            n->Dispose();
        }
    });
    // The state subscription can report at once, and a destroyed country then disposes the nation,
    // whose disposal ends this entry. That would leave `watch` dangling, so the subscription waits
    // in a local variable and is added only once the entry is known to exist.
    if (!watches_.Contains(id)) {
        return;
    }
    watch.Add(std::move(state));

    // The stun present now is no change.
    OnStunLoaded(*nation);
    watch.Add(
        Quor::Reactive::SubscribeToChanges(country->GetProperty<std::shared_ptr<IGameAction>>("StunAction"),
                                           [this, weak](const std::shared_ptr<IGameAction>& stun) {
                                               if (auto n = weak.lock()) {
                                                   OnStunChanged(*n, stun);
                                               }
                                           }));

    std::weak_ptr<Countries::ICountry> weakCountry = country;
    // An idle nation that takes a stun as its activity makes its country busy too, since any
    // non-null activity counts.
    watch.Add(nation->GetProperty<std::shared_ptr<IGameAction>>("Activity")
                  .Subscribe([weakCountry](const std::shared_ptr<IGameAction>& activity) {
                      if (auto c = weakCountry.lock()) {
                          c->SetIsBusy(activity != nullptr);
                      }
                  }));

    // Without an owner the nation keeps its commands and the watches added so far; only its silo
    // capacity is not followed.
    auto owner = Superpowers::SuperpowerExtensions::Find(*superpowers_, nation->Owner());
    if (!owner) {
        QuorLog::Error("Nation " + std::to_string(nation->GraphId()) + " has no superpower " +
                       std::to_string(nation->Owner()) + " in the match");
        return;
    }
    std::weak_ptr<Superpowers::ISuperpower> weakOwner = owner;
    // Shared by both subscriptions below. It ignores the value reported and reads capacity and hit
    // points afresh, so either change gives a result from current values.
    auto refresh = [this, weak, weakOwner] {
        auto n = weak.lock();
        auto o = weakOwner.lock();
        if (n && o && !n->IsDisposing()) {
            RefreshCapacity(*n, *o);
        }
    };
    watch.Add(owner->GetProperty<int>("SiloCapacity").Subscribe([refresh](const int&) { refresh(); }));
    watch.Add(country->GetProperty<float>("HitPoints").Subscribe([refresh](const float&) { refresh(); }));
}

void NationsController::OnStunChanged(INation& nation, const std::shared_ptr<IGameAction>& stun) {
    auto activity = nation.Activity();
    if (stun) {
        if (!activity) {
            // A stun that is itself the activity has nothing to slow, and an activity already
            // recorded for this nation is not slowed twice. Otherwise the speed drops by 1, say
            // from 3 to 2, and the activity is recorded so that the end of the stun can bring it
            // back to 3.
            nation.SetActivity(stun);
        } else if (activity->Type() != GameActionType::Stun && nation.StunSlowed() != activity) {
            slowdowns_->Slow(*activity);
            nation.SetStunSlowed(activity);
        }
        return;
    }
    // The stun ended: give back only what it took.
    if (auto slowed = nation.StunSlowed()) {
        // Works on the recorded activity, not the current one, which may have changed during the
        // stun. Restore does nothing for an action it has no count for, such as one disposed
        // meanwhile.
        slowdowns_->Restore(*slowed);
    }
    nation.SetStunSlowed(nullptr);
}

// Rebuilds the count for a nation saved in the middle of a stun; without it, Restore would find no
// entry and the activity would stay slowed after the stun. The country is used unchecked, because
// OnNationAdded has already turned away nations without one.
void NationsController::OnStunLoaded(INation& nation) {
    auto slowed = nation.StunSlowed();
    if (!slowed) {
        return;
    }
    if (!nation.Country()->StunAction()) {
        QuorLog::Error("Nation " + std::to_string(nation.GraphId()) +
                       " was saved slowed by a stun that no longer runs");
        nation.SetStunSlowed(nullptr);
        return;
    }
    // Its saved speed already carries the slow-down.
    slowdowns_->Remember(*slowed);
}

void NationsController::RefreshCapacity(INation& nation, const Superpowers::ISuperpower& owner) {
    const auto country = nation.Country();
    nation.SetSiloCapacity(
        CapacityFor(owner.SiloCapacity(), nation.IsCapital(), country->HitPoints(), country->MaxHitPoints()));
}

void NationsController::OnNationRemoved(const std::shared_ptr<INation>& nation) {
    if (!nation) {
        return;
    }
    if (nation->Country()) {
        // The activity watch writes this flag only when the activity reports, so a nation removed
        // while active could leave its country busy.
        nation->Country()->SetIsBusy(false);
    }
    // A nation lost during its stun takes its slow-down along: the nations it shared the
    // activity with (a research) go on at their own speed.
    if (auto slowed = nation->StunSlowed()) {
        slowdowns_->Restore(*slowed);
    }
}

}  // namespace Quorvel::Nations
