#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Expanding/ExpansionController.h"
#include "GameActions/GameActionFactory.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Nations/INation.h"
#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "SpatialTargetActions/SpatialTargetActionInitializationData.h"
#include "Superweapons/Planes/AirplaneSuperweaponController.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Superweapons::Planes {

// The infiltrators: an aircraft that drops a pod where its outbound leg ends; "Pods Conquer
// Delay" seconds later the pod takes the country of the nearest damage point (within 2.0
// radians) for the aircraft's owner, unless that owner holds it already. Pods and aircraft
// rebuilt from a saved match are watched as launched ones; an aircraft already on its way home
// drops nothing again.
class InfiltratorController final : public AirplaneSuperweaponController, public Quor::Reactive::IDisposable {
public:
    // A central angle in radians, about 115 degrees.
    static constexpr float MAX_CONQUER_ANGLE_DISTANCE = 2.0f;

    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using PodStorage = Quor::MVRP::Storage::IEntitiesStorage<SpatialTargetActions::ISpatialTargetAction>;
    using PodFactory =
        Quor::MVRP::Model::IModelFactory<SpatialTargetActions::ISpatialTargetAction,
                                         SpatialTargetActions::SpatialTargetActionInitializationData>;

    struct World {
        std::shared_ptr<OffenderStorage> Offenders;
        std::shared_ptr<PodStorage> Pods;
        std::shared_ptr<PodFactory> Drops;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<Expanding::ExpansionController> Expansion;
        std::shared_ptr<Nations::INationsController> Nations;
        std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> Mesh;
        // The pod's offset from the end of the outbound path (the carrier's first spawn point).
        glm::vec3 SpawnPoint{0.0f};
    };

    InfiltratorController(const Services& services, const SuperweaponValues& values, World world);
    ~InfiltratorController() override { Dispose(); }

    // No circle is drawn.
    float EffectRange() const override { return 0.0f; }
    float PodDelay() const { return podDelay_; }
    void Dispose() override;

private:
    void OnOffenderAdded(const std::shared_ptr<Rockets::Offenders::IOffender>& offender);
    void Infiltrate(Rockets::Offenders::IOffender& aircraft);
    void OnPodAdded(const std::shared_ptr<SpatialTargetActions::ISpatialTargetAction>& pod);
    void Conquer(int countryId, int owner);

    World w_;
    float podDelay_;
    Quor::Reactive::KeyedSubscriptions<int> aircraft_;
    Quor::Reactive::KeyedSubscriptions<int> pods_;
    Quor::Reactive::CompositeDisposable storages_;
};

}  // namespace Quorvel::Superweapons::Planes
