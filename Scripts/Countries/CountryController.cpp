/*
 * Creates a country for each globe tile of a new match and applies the rules that change countries
 * afterwards. Lookups go through GetCountry, which reads an index that OnCountryAdded fills. A
 * stun runs from StunCountry to WatchStun, which subscribes to the action's completion and to the
 * country's state; EndStun or the state handler then closes it, and EndWatch drops the
 * subscriptions. Countries that enter the storage already Cobalt join the same path. The handlers
 * capture this, so Dispose has to run before the controller is gone, and the destructor calls it.
 */
#include "Countries/CountryController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "logging/QuorLog.h"
#include "mvrp/Storage/StorageExtensions.h"

namespace Quorvel::Countries {

using Quorvel::Utilities::Logging::QuorLog;

CountryController::CountryController(
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ICountry>> countries,
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers,
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session,
    std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> pointMesh,
    std::shared_ptr<GameActions::GameActionFactory> actionFactory,
    std::shared_ptr<const Globe::IGlobeInfo> globe, std::shared_ptr<const Data::StaticData> staticData,
    std::shared_ptr<CountryFactory> countryFactory)
    : countries_(std::move(countries)),
      superpowers_(std::move(superpowers)),
      session_(std::move(session)),
      pointMesh_(std::move(pointMesh)),
      actionFactory_(std::move(actionFactory)),
      globe_(std::move(globe)),
      staticData_(std::move(staticData)),
      countryFactory_(std::move(countryFactory)) {
    // Subscribed in the body, after the initializer list has set globe_, which the handler reads.
    countryAdded_ =
        countries_->Added().Subscribe([this](const std::shared_ptr<ICountry>& c) { OnCountryAdded(c); });
}

CountryController::~CountryController() {
    Dispose();
}

// New arrivals are cut off first, so no watch is added once the existing ones are dropped.
void CountryController::Dispose() {
    countryAdded_.Dispose();
    stunWatches_.clear();
}

void CountryController::Initialize() {
    if (session_) {
        const auto session = session_->Value();
        const auto& description = session ? session->GameSessionDescription() : nullptr;
        // A session with a non-empty save gets no countries from here; creating them as well would
        // put a second country on the same graph id.
        if (description && description->GameSave().has_value() && !description->GameSave()->empty()) {
            return;
        }
    }
    const auto& tiles = globe_->Tiles();
    for (std::size_t g = 0; g < tiles.size(); ++g) {
        const int graphId = static_cast<int>(g);
        int points = 1;
        try {
            // If this throws, the assignment does not happen, so points keeps its 1 and the tile
            // still gets a country.
            points = pointMesh_->GetCountryPointCount(graphId);
        } catch (const std::out_of_range&) {
            QuorLog::Error("Country " + std::to_string(graphId) +
                           " has no damage point; it gets 1 hit point");
        }
        countryFactory_->Create(graphId, tiles[g]->WorldPosition(globe_->Position()),
                                static_cast<float>(points));
    }
}

// The index answers in constant time, but a slot is trusted only if its country is alive and still
// has this graph id, since reading a saved GraphId can change the id after the country was added.
// Otherwise the storage is searched, and an unknown id gives null.
std::shared_ptr<ICountry> CountryController::GetCountry(int id) {
    if (id >= 0 && static_cast<std::size_t>(id) < byGraphId_.size()) {
        if (auto known = byGraphId_[static_cast<std::size_t>(id)].lock(); known && known->GraphId() == id) {
            return known;
        }
    }
    return Quor::MVRP::Storage::StorageExtensions::FirstOrDefault(
        *countries_, [id](const std::shared_ptr<ICountry>& c) { return c && c->GraphId() == id; });
}

// Immortality stops damage here and blocking in BlockPermanently, but not stuns. An unknown id is
// ignored.
void CountryController::DealDamage(int id, float damage) {
    if (immortal_) {
        return;
    }
    auto country = GetCountry(id);
    if (!country) {
        return;
    }
    country->DealDamage(damage);
    if (country->State() == CountryState::Destroyed) {
        country->SetState(country->PermanentlyBlocked() ? CountryState::DirtyBomb : CountryState::Destroyed);
    }
}

std::shared_ptr<ICountry> CountryController::PrepareForNation(int countryId, bool asCapital,
                                                              int superpowerId) {
    auto country = GetCountry(countryId);
    if (!country) {
        QuorLog::Error("No country " + std::to_string(countryId) + " to prepare for a nation");
        return nullptr;
    }
    float multiplier = 1.0f;
    if (auto power = Superpowers::SuperpowerExtensions::Find(*superpowers_, superpowerId)) {
        multiplier = power->Effects().Get<float>("HitpointsMultiplier");
    } else {
        QuorLog::Error("No superpower " + std::to_string(superpowerId) + " claims country " +
                       std::to_string(countryId));
    }
    const float points = static_cast<float>(pointMesh_->GetCountryPointCount(countryId));
    const float capital = asCapital ? staticData_->CapitalHealthMultiplier() : 1.0f;
    // With 3 points, a superpower multiplier of 1.5 and a capital multiplier of 2 the maximum is
    // 9; a penalty of 0.5 then starts a once destroyed country at 4.5. The maximum goes first
    // because SetHitPoints clamps to it.
    country->SetMaxHitPoints(multiplier * (capital * points));
    const float penalty = country->WasDestroyed() ? staticData_->DestroyedHealthPenalty() : 1.0f;
    country->SetHitPoints(country->MaxHitPoints() * penalty);
    country->SetState(CountryState::Free);
    return country;
}

void CountryController::StunCountry(int countryId, float duration) {
    auto country = GetCountry(countryId);
    // A country that is already Cobalt is left alone, so a second stun neither extends nor
    // replaces the first.
    if (!country || country->IsDestroyed() || country->State() == CountryState::Cobalt) {
        return;
    }
    // SetState stores the interrupted state in LastState for EndStun. WatchStun comes last because
    // it needs both the Cobalt state and the action in place.
    country->SetState(CountryState::Cobalt);
    country->SetStunAction(actionFactory_->Create(-1, duration, GameActions::GameActionType::Stun, false));
    WatchStun(country);
}

void CountryController::BlockPermanently(int countryId) {
    if (immortal_) {
        return;
    }
    if (auto country = GetCountry(countryId)) {
        country->SetPermanentlyBlocked(true);
    }
}

void CountryController::OnCountryAdded(const std::shared_ptr<ICountry>& country) {
    if (!country) {
        return;
    }
    const int graphId = country->GraphId();
    // The tile count bounds the index, so a stray graph id cannot make it grow without limit; such
    // a country is still found by the storage search. Graph id 5 with two slots present grows the
    // index to six.
    if (graphId >= 0 && globe_ && static_cast<std::size_t>(graphId) < globe_->Tiles().size()) {
        if (byGraphId_.size() <= static_cast<std::size_t>(graphId)) {
            byGraphId_.resize(static_cast<std::size_t>(graphId) + 1);
        }
        // The first country of a graph id is the one GetCountry answers.
        if (byGraphId_[static_cast<std::size_t>(graphId)].expired()) {
            byGraphId_[static_cast<std::size_t>(graphId)] = country;
        }
    }
    if (country->State() == CountryState::Cobalt) {
        WatchStun(country);
    }
}

// Any earlier watch of the same country is dropped first, so a country has at most one. The key is
// the model id, not the graph id.
void CountryController::WatchStun(const std::shared_ptr<ICountry>& country) {
    const int key = country->Id();
    EndWatch(key);
    const auto action = country->StunAction();
    const auto stun = action ? action->WhenType(GameActions::GameActionType::Stun) : nullptr;
    if (!stun) {
        // A stunned country whose stun is lost would stay Cobalt for the rest of the match.
        QuorLog::Warning("Country " + std::to_string(country->GraphId()) +
                         " is stunned without a stun action; the stun ends");
        EndStun(*country);
        return;
    }
    std::weak_ptr<ICountry> weak = country;
    StunWatch watch;
    watch.completion = GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *stun, [this, weak](GameActions::IGameAction&) {
            if (auto c = weak.lock()) {
                EndStun(*c);
            }
        });
    // Subscribing to an action that is already complete can run EndStun at once, and storing a
    // watch after that would leave an entry for a stun that is over.
    if (country->State() != CountryState::Cobalt || !country->StunAction()) {
        return;  // the stun had already completed
    }
    watch.state =
        country->GetProperty<CountryState>("State").Subscribe([this, weak, key](const CountryState&) {
            // Only destruction cuts the stun short. The state has already left Cobalt here, so if
            // Interrupt leads to EndStun, the destroyed state is kept.
            auto c = weak.lock();
            if (!c || !c->IsDestroyed()) {
                return;
            }
            if (auto running = c->StunAction()) {
                running->Interrupt();
            }
            c->SetStunAction(nullptr);
            EndWatch(key);
        });
    stunWatches_[key] = std::move(watch);
}

void CountryController::EndStun(ICountry& country) {
    if (country.State() == CountryState::Cobalt) {
        // A nation stunned from Nation returns to Nation. Free is the fallback when LastState is
        // itself Cobalt, which would otherwise leave the country stunned.
        const CountryState before = country.LastState();
        country.SetState(before == CountryState::Cobalt ? CountryState::Free : before);
    }
    country.SetStunAction(nullptr);
    EndWatch(country.Id());
}

void CountryController::EndWatch(int countryModelId) {
    auto it = stunWatches_.find(countryModelId);
    if (it == stunWatches_.end()) {
        return;
    }
    // Released outside the map, so a watch may end itself from its own handler.
    StunWatch ended = std::move(it->second);
    stunWatches_.erase(it);
    ended.state.Dispose();
    ended.completion.Dispose();
}

}  // namespace Quorvel::Countries
