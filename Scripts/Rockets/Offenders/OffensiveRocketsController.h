#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Countries/DamageSystem/IDamageDealer.h"
#include "Game/PlayTime/IPlayTime.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Rockets/Offenders/RocketHitReporter.h"
#include "Rockets/Offenders/RocketsController.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets::Offenders {

// Launches single rockets and Dravel strikes, reloads the nations that fired, and resolves
// every offender the storage holds, launched or loaded: 0 hit points cancel its flight, the
// completion of its attack part is the hit, and a plane's return leg flies its path backwards.
class OffensiveRocketsController final : public RocketsController,
                                         public IOffensiveRocketsController,
                                         public IDravelNotifier,
                                         public Quor::Reactive::IDisposable {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
    template <class T>
    using Singleton = Quor::MVRP::Storage::ISingletonStorage<T>;

    struct Services {
        std::shared_ptr<IRocketsRepository> rockets;
        std::shared_ptr<IOffendersRepository> offenderRows;
        std::shared_ptr<CooldownFactory> cooldowns;
        std::shared_ptr<GameActions::GameActionFactory> actions;
        std::shared_ptr<OffensiveRocketLauncher> launcher;
        std::shared_ptr<Storage<IOffender>> offenders;
        std::shared_ptr<Nations::INationsController> nations;
        std::shared_ptr<Singleton<Game::StateOfWar::IStateOfWar>> stateOfWar;
        // Null in a match without play time: attacks are then stamped 0.
        std::shared_ptr<Singleton<Game::PlayTime::IPlayTime>> playTime;
        std::shared_ptr<Globe::IGlobeInfo> globe;
        std::shared_ptr<IRocketHitReporter> hits;
        std::shared_ptr<Countries::DamageSystem::IDamageDealer> damage;
        std::shared_ptr<Engine::IRandomSource> random;
        // Degrees of random spread of each Dravel rocket, applied when planned and again at launch.
        float dravelSpread = 0.0f;
    };

    explicit OffensiveRocketsController(Services services);
    ~OffensiveRocketsController() override { Dispose(); }

    std::shared_ptr<GameActions::IGameAction> Launch(const std::shared_ptr<Superpowers::ISuperpower>& power,
                                                     const std::shared_ptr<Nations::INation>& from,
                                                     const glm::vec3& to,
                                                     const Rockets::OffenderData& offenderData) override;
    void GetDravelOnTargetNonAlloc(const std::shared_ptr<Superpowers::ISuperpower>& power,
                                   const glm::vec3& target, AttackCollection& possibleAttacks) override;
    void PerformDravel(const AttackCollection& possibleAttacks) override;
    DravelEvent& DravelLaunched() override { return dravelLaunched_; }

    void Dispose() override;

private:
    void OnAdded(const std::shared_ptr<IOffender>& offender);
    void OnRemoved(const std::shared_ptr<IOffender>& offender);
    static bool CanAttack(const Nations::INation& nation);

    Services s_;
    // The longest cooldown of each nation in the Dravel strike being launched.
    std::vector<std::pair<std::shared_ptr<Nations::INation>, float>> dravelCooldowns_;
    // What resolves one offender, held inline: an offender is launched every few frames.
    struct Resolution {
        Quor::Reactive::Subscription downed;     // 0 hit points cancel the flight
        Quor::Reactive::Subscription hit;        // the attack part's completion
        Quor::Reactive::Subscription returnLeg;  // a plane's return turns its path round
        void Dispose() {
            downed.Dispose();
            hit.Dispose();
            returnLeg.Dispose();
        }
    };
    std::unordered_map<const IOffender*, Resolution> resolutions_;
    DravelEvent dravelLaunched_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::Rockets::Offenders
