/*
 * Declares the controller that turns a defence decision into a flying interceptor and a later hit
 * roll. It is driven from two sides: callers use `Intercept`, while the defenders' storage
 * triggers `OnAdded` and `OnRemoved`. The two sides meet only through that storage, so a defender
 * need not have been launched here to get its roll.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include "Rockets/Defenders/DefenderInitializationData.h"
#include "Rockets/Defenders/IDefender.h"
#include "Rockets/Defenders/IDefensiveRocketsController.h"
#include "Rockets/Offenders/RocketsController.h"
#include "Trajectories/ITrajectoryProvider.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets::Defenders {

// Launches interceptors and rolls the hit of every defender the storage holds, launched or loaded,
// when its `Defend` action completes: a draw at or above the target's evade chance takes the
// interceptor's damage off the target's hit points (the offence stops a target left with none).
class DefensiveRocketsController final : public Offenders::RocketsController,
                                         public IDefensiveRocketsController,
                                         public Quor::Reactive::IDisposable {
public:
    using DefenderFactory = Quor::MVRP::Model::IModelFactory<IDefender, DefenderInitializationData>;

    // The first three also go to the base class. The other five are used without a null check, so
    // they must be set before construction.
    struct Services {
        std::shared_ptr<IRocketsRepository> rockets;
        std::shared_ptr<CooldownFactory> cooldowns;
        std::shared_ptr<GameActions::GameActionFactory> actions;
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers;
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IDefender>> defenders;
        std::shared_ptr<DefenderFactory> factory;
        std::shared_ptr<Trajectories::ITrajectoryProvider> trajectories;
        std::shared_ptr<Engine::IRandomSource> random;
    };

    explicit DefensiveRocketsController(Services services);
    // The subscriptions capture `this`, so they have to be released before the members they use
    // are destroyed.
    ~DefensiveRocketsController() override { Dispose(); }

    // Charges the nation for the launch: one rocket from its silo and a cooldown. The returned
    // action is the interceptor's flight.
    std::shared_ptr<GameActions::IGameAction> Intercept(const std::shared_ptr<Nations::INation>& from,
                                                        const glm::vec3& interceptionPoint,
                                                        const std::shared_ptr<Offenders::IOffender>& target,
                                                        const DefenderData& defenderData) override;
    // Charges nothing. The start comes before the interception point here, the reverse of the
    // order in `Launch`.
    std::shared_ptr<GameActions::IGameAction> Intercept(int superpowerId, const glm::vec3& from,
                                                        const glm::vec3& interceptionPoint,
                                                        const std::shared_ptr<Offenders::IOffender>& target,
                                                        const DefenderData& defenderData) override;

    void Dispose() override;

private:
    std::shared_ptr<GameActions::IGameAction> Launch(int superpowerId, const glm::vec3& interceptionPoint,
                                                     const std::shared_ptr<Offenders::IOffender>& target,
                                                     const DefenderData& defenderData, int level,
                                                     const glm::vec3& start);
    // Does nothing when the target is being disposed or has no action, so a late interceptor
    // cannot damage it.
    void RollHit(Offenders::IOffender& target, float damage);
    void OnAdded(const std::shared_ptr<IDefender>& defender);
    void OnRemoved(const std::shared_ptr<IDefender>& defender);

    Services s_;
    // Keyed by address without owning the defender; an entry lasts until `OnRemoved` or `Dispose`.
    // A stale entry would be harmful: a new defender at the same address would look subscribed
    // already and never roll.
    std::unordered_map<const IDefender*, Quor::Reactive::Subscription> rolls_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::Rockets::Defenders
