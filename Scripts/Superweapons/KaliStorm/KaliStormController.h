/*
 * Declares the controller that turns landed storm rockets into storms and storms into falls,
 * together with the services it works on. Rockets in flight, open storms and falls under way are
 * tracked by id in three separate members, and events of the storages drive the work. Dispose,
 * which the destructor also calls, drops all three. Radius and duration are read once from the
 * table at construction and stay fixed.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "Rockets/AreaOfEffect/ZoneHandlers.h"
#include "Rockets/Offenders/RocketHitReporter.h"
#include "Superweapons/KaliStorm/KaliStormFall.h"
#include "Superweapons/KaliStorm/KaliStormHandler.h"
#include "Superweapons/RocketWeapons/RocketSuperweaponController.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Superweapons::KaliStorm {

// The Kali storm: a rocket from the capital that, where it arrives, opens a storm of "Radius"
// degrees for "Duration" seconds; every offender entering the storm falls to the ground.
class KaliStormController final : public RocketWeapons::RocketSuperweaponController,
                                  public Quor::Reactive::IDisposable {
public:
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using StormStorage = Quor::MVRP::Storage::IEntitiesStorage<IKaliStorm>;
    using StormFactory =
        Quor::MVRP::Model::IModelFactory<IKaliStorm, std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect>>;

    using AreaFactory = Rockets::AreaOfEffect::ZoneFactory;
    using AreaHandlerFactory = Rockets::AreaOfEffect::ZoneHandlerFactory;

    using FallStorage = Quor::MVRP::Storage::IEntitiesStorage<IKaliStormFall>;
    using FallFactory =
        Quor::MVRP::Model::IModelFactory<IKaliStormFall, std::shared_ptr<Rockets::Offenders::IOffender>,
                                         std::shared_ptr<GameActions::IGameAction>,
                                         GameActions::GameActionState>;

    // FallsSaved, FallsMade and Hits may be null: then no fall models are heard of, falls are
    // linked without a model, and a continued fall lands without dealing its hit. Offenders and
    // Storms are used unchecked in the constructor, so they must be set.
    struct World {
        std::shared_ptr<OffenderStorage> Offenders;
        std::shared_ptr<StormStorage> Storms;
        std::shared_ptr<StormFactory> Factory;
        std::shared_ptr<AreaFactory> Areas;
        std::shared_ptr<AreaHandlerFactory> AreaHandlers;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<Countries::DamageSystem::IDamageDealer> Damage;
        std::shared_ptr<Globe::IGlobeInfo> Globe;
        std::shared_ptr<FallStorage> FallsSaved;
        std::shared_ptr<FallFactory> FallsMade;
        // Deals the hit of a fall continued from a saved match, whose flight no resolution watches.
        std::shared_ptr<Rockets::Offenders::IRocketHitReporter> Hits;
    };

    KaliStormController(const Services& services, const SuperweaponValues& values, World world);
    ~KaliStormController() override { Dispose(); }

    // From degrees to radians: a radius of 10 gives 10 * 0.017453292, about 0.1745.
    float EffectRange() const override { return radius_ * 0.017453292f; }
    void Dispose() override;

    float Radius() const { return radius_; }
    float Duration() const { return duration_; }

private:
    void OnOffenderAdded(const std::shared_ptr<Rockets::Offenders::IOffender>& offender);
    void OpenStorm(GameActions::IGameAction& rocket, const glm::vec3& center);
    void OnStormAdded(const std::shared_ptr<IKaliStorm>& storm);
    void OnFallAdded(const std::shared_ptr<IKaliStormFall>& fall);

    World w_;
    float radius_;
    float duration_;
    // Cancelled and Completed; the handler of each storm and the link of each fall get this same
    // list.
    std::vector<GameActions::GameActionState> exitStates_;
    // Storm rockets in flight, by the id of their action.
    Quor::Reactive::KeyedSubscriptions<int> rockets_;
    // Open storms, by their id.
    std::unordered_map<int, std::unique_ptr<KaliStormHandler>> storms_;
    // Kept apart from storms_, since removing a storm erases its handler while the falls it began
    // still have flights to end.
    std::shared_ptr<Falls> falls_ = std::make_shared<Falls>();
    Quor::Reactive::Subscription offenderAdded_;
    Quor::Reactive::Subscription stormAdded_;
    Quor::Reactive::Subscription stormRemoved_;
    Quor::Reactive::Subscription fallAdded_;
    // True only while a handler's fall is being made into a model; OnFallAdded reads it to tell a
    // fresh fall from one continued from a saved match.
    bool falling_ = false;
};

}  // namespace Quorvel::Superweapons::KaliStorm
