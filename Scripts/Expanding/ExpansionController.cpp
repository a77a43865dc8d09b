/*
 * Decides whether a nation may take a country, starts the timed action for it and claims the
 * country once that action completes. Expand creates the action and the expansion without checking
 * the target. OnExpansionAdded hooks the completion of each Expand action that appears in the
 * storage, and OnActionFinished asks CanExpandTo again before ClaimNation. Alongside this,
 * watchers_ remembers the last speed multiplier of each superpower, for new actions and for
 * running ones when effects change. ConquerImmediate goes to the claim without an action or a
 * neighbour check.
 */
#include "Expanding/ExpansionController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "mvrp/Storage/StorageExtensions.h"

namespace Quorvel::Expanding {

using Countries::CountryState;
using GameActions::GameActionType;
using GameActions::IGameAction;
using Quor::MVRP::Storage::StorageExtensions;

namespace {

// Relative comparison: for 1 and 1.5 the tolerance is 1.5e-6 and the gap 0.5, so they differ. The
// tiny floor keeps the tolerance above zero when both are 0, since the test is strict and 0 < 0
// would fail.
bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

ExpansionController::ExpansionController(
    Storage<IExpansion> expansions, std::shared_ptr<ExpansionFactory> expansionFactory,
    Storage<Nations::INation> nations, Storage<Superpowers::ISuperpower> superpowers,
    std::shared_ptr<Countries::ICountryController> countries,
    std::shared_ptr<Nations::INationsController> nationsController,
    std::shared_ptr<const Globe::IGlobeInfo> globe,
    std::shared_ptr<GameActions::GameActionFactory> actionFactory,
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>> stateOfWar,
    std::shared_ptr<const Data::StaticData> staticData, std::shared_ptr<Nations::StunSlowdowns> slowdowns)
    : expansions_(std::move(expansions)),
      expansionFactory_(std::move(expansionFactory)),
      nations_(std::move(nations)),
      superpowers_(std::move(superpowers)),
      countries_(std::move(countries)),
      nationsController_(std::move(nationsController)),
      globe_(std::move(globe)),
      actionFactory_(std::move(actionFactory)),
      stateOfWar_(std::move(stateOfWar)),
      staticData_(std::move(staticData)),
      slowdowns_(slowdowns ? std::move(slowdowns) : std::make_shared<Nations::StunSlowdowns>()) {
    // Superpowers stored before this point are taken in by hand, since the subscription below only
    // hears of later ones.
    for (const auto& power : superpowers_->Entities()) {
        OnSuperpowerAdded(power);
    }
    storageEvents_.Add(superpowers_->Added().Subscribe(
        [this](const std::shared_ptr<Superpowers::ISuperpower>& p) { OnSuperpowerAdded(p); }));
    storageEvents_.Add(superpowers_->Removed().Subscribe(
        [this](const std::shared_ptr<Superpowers::ISuperpower>& p) { OnSuperpowerRemoved(p); }));
    storageEvents_.Add(expansions_->Added().Subscribe(
        [this](const std::shared_ptr<IExpansion>& e) { OnExpansionAdded(e); }));
    for (const auto& expansion : expansions_->Entities()) {
        OnExpansionAdded(expansion);
    }
}

ExpansionController::~ExpansionController() {
    Dispose();
}

void ExpansionController::Dispose() {
    // The storage events stop first, so none of their handlers can refill the two maps once they
    // are cleared.
    storageEvents_.Dispose();
    watchers_.clear();
    completions_.Clear();
}

bool ExpansionController::IsCountryExpandableTo(int countryId) {
    const auto country = countries_->GetCountry(countryId);
    if (!country) {
        return false;
    }
    const CountryState state = country->State();
    return state != CountryState::DirtyBomb && state != CountryState::Cobalt;
}

bool ExpansionController::CanExpandTo(const Nations::INation& nation, int target) {
    // Cheapest first: most targets weighed are neighbours some nation already stands on, which
    // the nations' index answers without reading this nation or its country.
    if (nationsController_->HasNationOn(target)) {
        return false;
    }
    // A nation without a country has no place to expand from, so every target is refused.
    const auto& country = nation.Country();
    if (!country) {
        return false;
    }
    const int from = country->GraphId();
    if (target == from || !globe_->AreNeighbours(from, target)) {
        return false;
    }
    if (!IsCountryExpandableTo(target)) {
        return false;
    }
    // The nation's own expansion does not count as a rival. If nation A is expanding into 7, its
    // entry is still allowed to be in the storage when OnActionFinished asks again, while an entry
    // of nation B for 7 refuses it. An entry whose nation is gone yields null and counts as a
    // rival too.
    const auto rival =
        StorageExtensions::FirstOrDefault(*expansions_, [&](const std::shared_ptr<IExpansion>& e) {
            return e && e->TargetCountryId() == target && e->ExpandingNation().get() != &nation;
        });
    return rival == nullptr;
}

std::shared_ptr<IGameAction> ExpansionController::Expand(
    const std::shared_ptr<Nations::INation>& expandingNation, int countryId, int superpowerId) {
    // Starting an expansion is enough to rule out peace, whether or not the country is claimed in
    // the end. With no storage or no current war this step is skipped.
    if (auto war = stateOfWar_ ? stateOfWar_->Value() : nullptr) {
        war->SetIsPeacePossible(false);
    }
    auto action =
        actionFactory_->Create(superpowerId, staticData_->ExpansionTime(), GameActionType::Expand, false);
    const auto watcher = watchers_.find(superpowerId);
    // Set before the expansion is created, so whoever hears of the expansion finds the action at
    // its proper speed. A superpower without a watcher gets 1.
    action->SetSpeedMultiplier(watcher != watchers_.end() ? watcher->second.Multiplier : 1.0f);
    expansionFactory_->Create(expandingNation, action, countryId, superpowerId);
    return action;
}

void ExpansionController::ConquerImmediate(int countryId, int superpowerId) {
    if (!IsCountryExpandableTo(countryId)) {
        return;
    }
    // The standing nation is disposed before the claim, so the two do not hold the country
    // together.
    if (auto standing = nationsController_->GetNationByCountryId(countryId)) {
        standing->Dispose();
    }
    if (auto power = Superpowers::SuperpowerExtensions::Find(*superpowers_, superpowerId)) {
        ClaimNation(countryId, *power);
    }
}

void ExpansionController::ClaimNation(int countryId, Superpowers::ISuperpower& power) {
    const int superpowerId = power.StaticData()->SuperpowerId();
    // The choice compares ids: with a capital of 12, country 12 goes through ClaimCapital and
    // country 13 through ClaimNation.
    auto nation = countryId == power.StaticData()->CapitalCountry()
                      ? nationsController_->ClaimCapital(superpowerId, countryId)
                      : nationsController_->ClaimNation(superpowerId, countryId);
    // The list drops the nation by itself once it is disposed.
    if (nation) {
        power.Nations().Add(nation);
    }
}

void ExpansionController::OnSuperpowerAdded(const std::shared_ptr<Superpowers::ISuperpower>& power) {
    // Without static data there is no id to file the watcher under.
    if (!power || !power->StaticData()) {
        return;
    }
    const int id = power->StaticData()->SuperpowerId();
    SpeedMultiplierWatcher watcher;
    // The starting value is read here because the handler below only runs on later changes.
    watcher.Multiplier = power->Effects().Get<float>("ExpandMultiplier");
    watcher.Modified = power->Effects().ValueModified().Subscribe(
        [this, id](Superpowers::EffectsBlackboard& effects) { OnEffectsModified(id, effects); });
    // A superpower added again under the same id replaces its earlier watcher.
    watchers_[id] = std::move(watcher);
}

void ExpansionController::OnSuperpowerRemoved(const std::shared_ptr<Superpowers::ISuperpower>& power) {
    if (power && power->StaticData()) {
        watchers_.erase(power->StaticData()->SuperpowerId());
    }
}

void ExpansionController::OnEffectsModified(int superpowerId, Superpowers::EffectsBlackboard& effects) {
    auto it = watchers_.find(superpowerId);
    if (it == watchers_.end()) {
        return;
    }
    // The event does not say which effect changed, so the value is read again and compared; a
    // change to some other effect ends at the test below.
    const float multiplier = effects.Get<float>("ExpandMultiplier");
    if (Approximately(multiplier, it->second.Multiplier)) {
        return;
    }
    // Stored before the running actions are updated, so an Expand from here on starts with the new
    // value.
    it->second.Multiplier = multiplier;
    UpdatePowerExpansions(superpowerId, multiplier);
}

void ExpansionController::UpdatePowerExpansions(int superpowerId, float multiplier) {
    for (const auto& expansion : expansions_->Entities()) {
        // Matched by the superpower recorded on the expansion, not by the nation's present owner.
        if (expansion && expansion->SuperpowerId() == superpowerId) {
            if (auto action = expansion->Action()) {
                // A stunned nation keeps its stun's slow-down.
                action->SetSpeedMultiplier(slowdowns_->Adjusted(*action, multiplier));
            }
        }
    }
}

void ExpansionController::OnExpansionAdded(const std::shared_ptr<IExpansion>& expansion) {
    const auto action = expansion ? expansion->Action() : nullptr;
    const auto expand = action ? action->WhenType(GameActionType::Expand) : nullptr;
    // A missing expansion, a missing action and an action of another type all end here, with no
    // completion to wait for.
    if (!expand) {
        return;
    }
    const int id = expansion->Id();
    auto& watch = completions_.Renew(id);
    // The completion handler holds the expansion weakly, so waiting for the action does not
    // prolong the expansion's life.
    std::weak_ptr<IExpansion> weak = expansion;
    watch.Add(
        GameActions::GameActionExtensions::SubscribeToStateCompleted(*expand, [this, weak](IGameAction&) {
            if (auto e = weak.lock()) {
                OnActionFinished(e);
            }
        }));
    // Disposal ends the whole entry for this id, so an expansion given up early leaves no
    // completion handler behind.
    watch.Add(
        expansion->SubscribeDisposing([this, id](Quor::MVRP::Model::IModel&) { completions_.End(id); }));
}

void ExpansionController::OnActionFinished(const std::shared_ptr<IExpansion>& expansion) {
    auto nation = expansion->ExpandingNation();
    // The country may have been taken or changed state while the action ran, so the check is made
    // afresh; if it fails, nothing is claimed.
    if (!nation || !CanExpandTo(*nation, expansion->TargetCountryId())) {
        return;
    }
    if (auto power = Superpowers::SuperpowerExtensions::Find(*superpowers_, expansion->SuperpowerId())) {
        ClaimNation(expansion->TargetCountryId(), *power);
    }
}

}  // namespace Quorvel::Expanding
