/*
 * Builds superpowers from authored data and then keeps them consistent through subscriptions.
 * AddSuperpower creates the model and claims its starting countries, while OnSuperpowerAdded,
 * driven by the storage's Added event, attaches the blackboard, nation count and IsAlive handlers.
 * Defeat runs as a chain: a disposing nation leaves the list, a count of zero clears IsAlive, and
 * the cleared flag releases whatever nations remain. The handlers hold the superpower weakly, and
 * their subscriptions live in disposable_ until Dispose.
 */
#include "Superpowers/SuperpowersController.h"

#include <utility>

#include <fmt/format.h>

#include "logging/QuorLog.h"
#include "reactive/Event.h"

namespace Quorvel::Superpowers {

using Quorvel::Utilities::Logging::QuorLog;
using Rockets::WeaponType;

SuperpowersController::SuperpowersController(std::shared_ptr<PowerFactory> factory,
                                             std::shared_ptr<AbilitiesFactory> abilitiesFactory,
                                             std::shared_ptr<Nations::INationsController> nationsController,
                                             std::shared_ptr<Storage> powersStorage, Services services)
    : factory_(std::move(factory)),
      abilitiesFactory_(std::move(abilitiesFactory)),
      nationsController_(std::move(nationsController)),
      powersStorage_(std::move(powersStorage)),
      services_(std::move(services)) {
    added_ = powersStorage_->Added().Subscribe(
        [this](const std::shared_ptr<ISuperpower>& power) { OnSuperpowerAdded(power); });
}

SuperpowersController::~SuperpowersController() {
    Dispose();
}

void SuperpowersController::Dispose() {
    // The storage subscription ends first, so a superpower added later cannot put new handlers
    // into disposable_ once that is disposed.
    added_.Dispose();
    disposable_.Dispose();
}

std::shared_ptr<ISuperpower> SuperpowersController::AddSuperpower(
    const std::shared_ptr<const ISuperpowerData>& data, const std::vector<WeaponType>& superweapons) {
    auto power = factory_->Create(data, superweapons);
    const int superpowerId = data->SuperpowerId();
    if (services_.createResearch) {
        services_.createResearch(superpowerId);
    }

    // The nation subscriptions stay in disposable_ until the controller is disposed, so a strong
    // capture would keep the superpower alive that long.
    std::weak_ptr<ISuperpower> weakPower = power;
    for (const auto& entry : data->InitialCountries()) {
        std::shared_ptr<Nations::INation> nation;
        if (entry.GraphId == data->CapitalCountry()) {
            nation = nationsController_->ClaimCapital(superpowerId, entry.GraphId);
            power->SetCapital(nation);
        } else {
            nation = nationsController_->ClaimNation(superpowerId, entry.GraphId);
        }
        // The country already belongs to a nation (logged by the nations controller).
        if (!nation) {
            continue;
        }
        auto& silos = *nation->Silos();
        silos.GetRockets(WeaponType::Cruise).ModifyReadyCount(entry.Cruise);
        silos.GetRockets(WeaponType::IRBM).ModifyReadyCount(entry.IRBM);
        silos.GetRockets(WeaponType::ICBM).ModifyReadyCount(entry.ICBM);
        // This only warns: the surplus rockets stay and the nation still joins. A count equal to
        // the capacity passes.
        if (silos.Count() > nation->SiloCapacity()) {
            QuorLog::Warning(fmt::format(
                "Nation initially has more rockets than it's capacity! Country ID: {0}", entry.GraphId));
        }
        power->Nations().Add(nation);
        disposable_.Add(nation->SubscribeDisposing([weakPower](Quor::MVRP::Model::IModel& disposing) {
            if (auto p = weakPower.lock()) {
                OnNationDisposing(*p, static_cast<Nations::INation&>(disposing));
            }
        }));
    }

    if (abilitiesFactory_) {
        power->SetAbilities(abilitiesFactory_->Create(superpowerId));
    }
    return power;
}

void SuperpowersController::OnSuperpowerAdded(const std::shared_ptr<ISuperpower>& power) {
    if (!power) {
        return;
    }
    std::weak_ptr<ISuperpower> weakPower = power;
    disposable_.Add(power->Effects().ValueModified().Subscribe([weakPower](EffectsBlackboard&) {
        if (auto p = weakPower.lock()) {
            OnBlackboardModified(*p);
        }
    }));
    // Applies the values already on the blackboard, which would otherwise wait for its next
    // modification.
    OnBlackboardModified(*power);
    // Captures this as well, because OnSuperpowerDestroyed needs the announcer in services_; the
    // blackboard and IsAlive handlers call static methods.
    disposable_.Add(power->Nations().ObserveCountChanged().Subscribe([this, weakPower](const int& count) {
        auto p = weakPower.lock();
        if (p && count == 0) {
            OnSuperpowerDestroyed(*p);
        }
    }));
    if (services_.negotiate && power->StaticData()) {
        power->SetNegotiateCommand(services_.negotiate(power->StaticData()->SuperpowerId()));
    }
    if (services_.leavePact) {
        power->SetLeavePactCommand(services_.leavePact(power));
    }
    disposable_.Add(power->GetProperty<bool>("IsAlive").Subscribe([weakPower](const bool& alive) {
        auto p = weakPower.lock();
        if (p && !alive) {
            OnPowerKilled(*p);
        }
    }));
}

// Overwrites all four values whichever key changed, so a level set directly on the superpower
// lasts only until the next modification.
void SuperpowersController::OnBlackboardModified(ISuperpower& power) {
    auto& effects = power.Effects();
    power.SetSiloCapacity(effects.Get<std::int32_t>("SiloCapacity"));
    power.SetCruiseLevel(effects.Get<std::int32_t>("Cruise"));
    power.SetIRBMLevel(effects.Get<std::int32_t>("IRBM"));
    power.SetICBMLevel(effects.Get<std::int32_t>("ICBM"));
}

void SuperpowersController::OnSuperpowerDestroyed(ISuperpower& power) {
    // When IsAlive is cleared while nations remain, OnPowerKilled empties the list and the count
    // handler arrives here again; this check stops a second round.
    if (!power.IsAlive()) {
        return;
    }
    if (services_.destructionAnnouncer) {
        services_.destructionAnnouncer->Post(UiSystem::SuperpowerAnnouncementData{
            power.StaticData() ? power.StaticData()->SuperpowerId() : -1});
    }
    power.SetIsAlive(false);
}

void SuperpowersController::OnPowerKilled(ISuperpower& power) {
    auto& nations = power.Nations();
    // Count is read again on each pass because Dispose can shrink the list through
    // OnNationDisposing. Three nations go as 3, 2, 1, 0, always from index 0; a rising index would
    // skip some.
    while (nations.Count() > 0) {
        const auto nation = nations[0];
        if (!nation) {
            nations.RemoveAt(0);
            continue;
        }
        // The country is freed before Dispose, so this does not depend on what a disposed nation
        // still returns.
        if (auto country = nation->Country()) {
            country->SetState(Countries::CountryState::Free);
        }
        nation->Dispose();
        // A nation already being disposed does not leave by itself again.
        if (nations.Count() > 0 && nations[0] == nation) {
            nations.RemoveAt(0);
        }
    }
}

// Removes at most one entry, matched by address. If none matches, the first empty entry goes
// instead: with A, null, C in the list and B disposing, A and C remain.
void SuperpowersController::OnNationDisposing(ISuperpower& power, Nations::INation& nation) {
    auto& nations = power.Nations();
    for (std::size_t i = 0; i < nations.Count(); ++i) {
        if (nations[i].get() == &nation) {
            nations.RemoveAt(i);
            return;
        }
    }
    for (std::size_t i = 0; i < nations.Count(); ++i) {
        if (!nations[i]) {
            nations.RemoveAt(i);
            return;
        }
    }
}

}  // namespace Quorvel::Superpowers
