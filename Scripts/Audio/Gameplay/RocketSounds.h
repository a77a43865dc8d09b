#pragma once

#include <memory>

#include "Audio/SFX/ISFXFactory.h"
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
};

// The rockets heard where they happen: a launch by type at its origin, an interceptor's launch
// and its blast at the interception point, an impact at its target. Offenders brought back by
// a continued match are already under way and are not heard launching.
class RocketSounds final : public Quor::Reactive::IDisposable {
public:
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using DefenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Defenders::IDefender>;

    RocketSounds(std::shared_ptr<ISFXFactory> sfx, RocketClips clips,
                 const std::shared_ptr<OffenderStorage>& offenders,
                 const std::shared_ptr<DefenderStorage>& defenders);

    void Dispose() override;

private:
    void Play(const std::shared_ptr<AudioClip>& clip, const glm::vec3& where);

    std::shared_ptr<ISFXFactory> sfx_;
    RocketClips clips_;
    Quor::Reactive::Subscription offenderAdded_;
    Quor::Reactive::Subscription offenderRemoved_;
    Quor::Reactive::Subscription defenderAdded_;
    Quor::Reactive::Subscription defenderRemoved_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Audio
