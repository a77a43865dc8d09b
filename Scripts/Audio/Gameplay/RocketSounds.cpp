/*
 * Turns changes in the rocket and city storages into positioned sounds. A rocket added plays its
 * launch, and one removed plays its impact or interception if its flight was completed. flights_
 * remembers the action of each rocket between the two events, because the rocket may no longer
 * have it on removal. Cities are watched one by one for their destruction. All sounds go through
 * Play, which falls silent after Dispose.
 */
#include "Audio/Gameplay/RocketSounds.h"

#include "reactive/Event.h"

namespace Quorvel::Audio {

namespace {

using Rockets::WeaponType;

// A flight this far along was not launched this frame: a continued match restores it.
constexpr float FRESH_PROGRESS = 0.01f;

// A rocket without an action counts as just launched. Progress 0.005 is fresh, while 0.4 belongs
// to a flight already under way and plays no launch sound.
bool Fresh(const std::shared_ptr<GameActions::IGameAction>& action) {
    return !action || action->Progress() <= FRESH_PROGRESS;
}

// A missing action is not completed, so such a removal is silent.
bool Completed(const std::shared_ptr<GameActions::IGameAction>& action) {
    return action && action->State() == GameActions::GameActionState::Completed;
}

}  // namespace

RocketSounds::RocketSounds(std::shared_ptr<ISFXFactory> sfx, RocketClips clips,
                           const std::shared_ptr<OffenderStorage>& offenders,
                           const std::shared_ptr<DefenderStorage>& defenders,
                           const std::shared_ptr<CityStorage>& cities,
                           std::shared_ptr<const Cities::CitiesData> citiesData)
    : sfx_(std::move(sfx)), clips_(std::move(clips)), citiesData_(std::move(citiesData)) {
    // Watch's callback reads citiesData_ unchecked, so cities are watched only when it is there.
    if (cities && citiesData_) {
        // Cities already stored are not expected from Added, so they are watched here first.
        for (const auto& city : cities->Entities()) {
            Watch(city);
        }
        cityAdded_ = cities->Added().Subscribe([this](const CityStorage::Pointer& city) { Watch(city); });
    }
    if (offenders) {
        offenderAdded_ = offenders->Added().Subscribe([this](const OffenderStorage::Pointer& offender) {
            if (!offender) {
                return;
            }
            // Recorded before the freshness check, so a restored flight still gets its explosion
            // at the end.
            flights_[offender->Id()] = offender->Action();
            if (!Fresh(offender->Action())) {
                return;
            }
            const auto type = offender->OffenderData().Type();
            // Any type other than Cruise and IRBM gets the ICBM launch clip.
            const auto& clip = type == WeaponType::Cruise ? clips_.LaunchCruise
                               : type == WeaponType::IRBM ? clips_.LaunchIRBM
                                                          : clips_.LaunchICBM;
            Play(clip, offender->Origin());
        });
        offenderRemoved_ = offenders->Removed().Subscribe([this](const OffenderStorage::Pointer& offender) {
            // A rocket removed before its flight completed makes no explosion.
            if (offender && Completed(TakeFlight(offender->Id(), offender->Action()))) {
                Play(clips_.Explosion, offender->Destination());
            }
        });
    }
    if (defenders) {
        defenderAdded_ = defenders->Added().Subscribe([this](const DefenderStorage::Pointer& defender) {
            if (!defender) {
                return;
            }
            flights_[defender->Id()] = defender->Action();
            // A restored interceptor skips its launch sound in the same way, but its interception
            // can still be heard.
            if (Fresh(defender->Action())) {
                Play(clips_.LaunchInterceptor, defender->Origin());
            }
        });
        defenderRemoved_ = defenders->Removed().Subscribe([this](const DefenderStorage::Pointer& defender) {
            if (defender && Completed(TakeFlight(defender->Id(), defender->Action()))) {
                Play(clips_.Interception, defender->InterceptionPoint());
            }
        });
    }
}

// Returns the rocket's current action if it still has one, otherwise the one remembered when it
// was added, and forgets the entry either way. For an unknown id the result may be null.
std::shared_ptr<GameActions::IGameAction> RocketSounds::TakeFlight(
    int id, std::shared_ptr<GameActions::IGameAction> now) {
    const auto found = flights_.find(id);
    if (found == flights_.end()) {
        return now;
    }
    // The stored action is moved out before the erase below destroys its entry.
    auto flight = now ? std::move(now) : std::move(found->second);
    flights_.erase(found);
    return flight;
}

void RocketSounds::Watch(const std::shared_ptr<Cities::ICity>& city) {
    // A city already destroyed, as in a continued match, has no destruction left to announce.
    if (!city || city->IsDestroyed()) {
        return;
    }
    // Held weakly so that the callback does not keep the city alive.
    std::weak_ptr<Cities::ICity> weak = city;
    cityWatches_.push_back(
        city->GetProperty<bool>("IsDestroyed").Subscribe([this, weak](const bool& destroyed) {
            auto watched = weak.lock();
            if (!destroyed || !watched) {
                return;
            }
            // The city id is used as an index into the city data. A negative id turns into a huge
            // unsigned value and fails the range check.
            const auto id = static_cast<std::size_t>(watched->CityId());
            if (id < citiesData_->Cities().size()) {
                Play(clips_.CityDestroyed, citiesData_->Cities()[id].Position);
            }
        }));
}

void RocketSounds::Play(const std::shared_ptr<AudioClip>& clip, const glm::vec3& where) {
    // A missing clip or factory is silent rather than an error.
    if (disposed_ || !sfx_ || !clip) {
        return;
    }
    sfx_->GetSFX(clip, where, false)->Play();
}

void RocketSounds::Dispose() {
    // Set before the subscriptions are dropped, so a callback that still arrives plays nothing.
    disposed_ = true;
    offenderAdded_.Dispose();
    offenderRemoved_.Dispose();
    defenderAdded_.Dispose();
    defenderRemoved_.Dispose();
    cityAdded_.Dispose();
    cityWatches_.clear();
    flights_.clear();
}

}  // namespace Quorvel::Audio
