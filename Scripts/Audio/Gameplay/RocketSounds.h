#pragma once

#include <map>
#include <memory>

#include "Audio/SFX/ISFXFactory.h"
#include "Cities/CitiesData.h"
#include "Cities/CityModel.h"
#include "Rockets/Defenders/IDefender.h"
#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Audio {

// The clips of the rockets' moments.
struct RocketClips {
    std::shared_ptr<AudioClip> LaunchCruise;
    std::shared_ptr<AudioClip> LaunchIRBM;
    std::shared_ptr<AudioClip> LaunchICBM;
    std::shared_ptr<AudioClip> LaunchInterceptor;
    std::shared_ptr<AudioClip> Interception;
    std::shared_ptr<AudioClip> Explosion;
    std::shared_ptr<AudioClip> CityDestroyed;
};

// The rockets heard where they happen: a launch by type at its origin, an interceptor's launch
// and its blast at the interception point, an impact at its target. Offenders brought back by
// a continued match are already under way and are not heard launching. A city is heard falling
// at its marker when it is destroyed (not one already in ruins).
class RocketSounds final : public Quor::Reactive::IDisposable {
public:
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using DefenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Defenders::IDefender>;
    using CityStorage = Quor::MVRP::Storage::IEntitiesStorage<Cities::ICity>;

    RocketSounds(std::shared_ptr<ISFXFactory> sfx, RocketClips clips,
                 const std::shared_ptr<OffenderStorage>& offenders,
                 const std::shared_ptr<DefenderStorage>& defenders,
                 const std::shared_ptr<CityStorage>& cities = nullptr,
                 std::shared_ptr<const Cities::CitiesData> citiesData = nullptr);

    void Dispose() override;

private:
    void Play(const std::shared_ptr<AudioClip>& clip, const glm::vec3& where);
    void Watch(const std::shared_ptr<Cities::ICity>& city);
    // The flight remembered for a model leaving its storage (its own reference when it still has one).
    std::shared_ptr<GameActions::IGameAction> TakeFlight(int id,
                                                         std::shared_ptr<GameActions::IGameAction> now);

    std::shared_ptr<ISFXFactory> sfx_;
    RocketClips clips_;
    Quor::Reactive::Subscription offenderAdded_;
    Quor::Reactive::Subscription offenderRemoved_;
    Quor::Reactive::Subscription defenderAdded_;
    Quor::Reactive::Subscription defenderRemoved_;
    // The flights of what is in the air: a model's reference to its action is cleared when the
    // action is disposed, which comes before the model leaves its storage.
    std::map<int, std::shared_ptr<GameActions::IGameAction>> flights_;
    Quor::Reactive::Subscription cityAdded_;
    std::vector<Quor::Reactive::Subscription> cityWatches_;
    std::shared_ptr<const Cities::CitiesData> citiesData_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Audio
