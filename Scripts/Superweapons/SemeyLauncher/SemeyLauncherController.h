#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "BakedData/WeaponData.h"
#include "GameActions/GameActionFactory.h"
#include "GameActions/IActionCallbacksInput.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Superweapons/SemeyLauncher/SemeyKind.h"
#include "Superweapons/TableSuperweaponController.h"
#include "engine/Random/RandomSource.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superweapons::SemeyLauncher {

// The rotation that turns an object's local up onto the globe's outward normal at `start` and
// its local forward towards `target` along the ground.
glm::quat FaceTargetWithUpPrimary(const glm::vec3& target, const glm::vec3& start);

// The Semey launcher: set up at the user's capital, it unfolds for "Prepare Time", fires
// "Rocket Amount" children evenly over "Shoot Time" at spread points around the aimed point and
// folds for "Prepare Time". A launcher continued from a save fires only the children it has left.
class SemeyLauncherController final : public TableSuperweaponController, public Quor::Reactive::IDisposable {
public:
    using Factory = Quor::MVRP::Model::IModelFactory<ISemey, SemeyData>;
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<ISemey>;

    struct Services {
        Slots Machines;
        std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> Launcher;
        std::shared_ptr<const Rockets::IOffendersRepository> Rows;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<GameActions::IActionCallbacksInput> Callbacks;
        std::shared_ptr<Factory> Launchers;
        std::shared_ptr<Storage> Launched;
        std::shared_ptr<Engine::IRandomSource> Random;
        BakedData::WeaponData Baked;
    };

    SemeyLauncherController(Services services, const SuperweaponValues& values);
    ~SemeyLauncherController() override { Dispose(); }

    float EffectRange() const override;
    void Dispose() override;

    float ShootTime() const { return shootTime_; }

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

private:
    void Schedule(const std::shared_ptr<ISemey>& launcher);
    void LaunchChild(ISemey& launcher);

    Services s_;
    const Rockets::OffenderData* childRow_;
    int childCount_;
    float prepareTime_;
    float shootTime_;
    float spread_;
    glm::vec3 muzzle_{0.0f};
    Quor::Reactive::Subscription added_;
};

}  // namespace Quorvel::Superweapons::SemeyLauncher
