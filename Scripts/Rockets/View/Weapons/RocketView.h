#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Easings/Easing.h"
#include "GameActions/IGameActionView.h"
#include "Rockets/View/IRocketView.h"
#include "Rockets/View/IViewZombie.h"
#include "Rockets/View/Weapons/WeaponMovements.h"
#include "Trajectories/ITrajectoryRenderer.h"
#include "engine-utilities/MonoDisposablePoolItem.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Component.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// A pooled weapon on the globe: follows its model's path by the progress of the flight action,
// moves its body with its movement kind, shows a marker while the player can shoot it down, can
// draw its own path, and when disposed lets its lingering parts (smoke, falling stages) finish
// before it goes back to its pool.
class RocketView final : public Engine::Component,
                         public IRocketView,
                         public GameActions::IGameActionView,
                         public Quor::QuorTime::Update::IUpdateable,
                         public Quor::Reactive::IDisposable {
public:
    struct Authored {
        // The defend marker: a child object, hidden until the offender can be shot down.
        Engine::GameObject* DefendTarget = nullptr;
        // Uniform scale over the flight's progress.
        Engine::AnimationCurve ScaleCurve{{{0.0f, 1.0f}}};
        // The parts tinted with the owner's colour.
        std::vector<Engine::MeshRenderer*> Tinted;
        // What a tap on the flying weapon hits (or none): on from its start, off once disposed.
        Engine::Component* TapTarget = nullptr;
    };

    struct Collaborators {
        Trajectories::ITrajectoryRenderer* TrajectoryRenderer = nullptr;
        // None: the body is placed on its pose.
        IWeaponMovement* Movement = nullptr;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> LoopManager;
        std::vector<IViewZombie*> Zombies;
        std::vector<ITearDownView*> TearDowns;
        Utilities::MonoDisposablePoolItem* PoolItem = nullptr;
    };

    explicit RocketView(Authored authored) : a_(std::move(authored)) {}
    ~RocketView() override;

    void Init(Collaborators with);

    int ModelId() const override { return modelId_; }
    void SetModelId(int id) { modelId_ = id; }
    void SetTrajectory(const Easings::Easing& trajectory) { trajectory_ = trajectory; }
    const Easings::Easing& Trajectory() const { return trajectory_; }
    // The material of the tinted parts (the owner's colour).
    void SetTint(const std::shared_ptr<Engine::Material>& material);

    void ShowTrajectory();
    void ShowDefendMarker();
    void HideDefendMarker();
    bool IsDefendMarkerShown() const;

    void OnStarted() override;
    void OnProgress(float progress) override;
    void OnCompleted() override;
    void OnInterrupted() override;
    void OnUpdate(float deltaTime) override;
    // Leaves the updates, tears down, hides the path line, and goes back to the pool once every
    // lingering part is done (checked each real-time frame from the next one).
    void Dispose() override;

    // Disposed, waiting for its lingering parts.
    bool IsWaitingForZombies() const { return waiting_; }

protected:
    void Start() override;

private:
    // Real-time watch of the lingering parts after Dispose.
    class ZombieWatch final : public Quor::QuorTime::Update::IUpdateable {
    public:
        explicit ZombieWatch(RocketView& view) : view_(view) {}
        void OnUpdate(float) override { view_.CheckZombies(); }

    private:
        RocketView& view_;
    };

    void CheckZombies();
    void Subscribe();
    void Unsubscribe();

    Authored a_;
    Collaborators c_;
    InstantWeaponMovement instant_;
    ZombieWatch watch_{*this};
    int modelId_ = 0;
    Easings::Easing trajectory_;
    MovementData target_;
    bool subscribed_ = false;
    bool waiting_ = false;
};

}  // namespace Quorvel::Rockets::View
