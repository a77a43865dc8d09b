#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "VisualEffects/VisualUtilities.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// The Semey launcher's animation and turning barrel: it unfolds when the launcher starts, turns the
// barrel a step at each shot (from where the last turn ended) and folds up at the end. The barrel
// turns in game time on the loop it is given (the late loop in a match).
class SemeyView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    struct Authored {
        VisualEffects::AnimationParameterSnapshotData TurnOn;
        VisualEffects::AnimationParameterSnapshotData TurnOff;
        VisualEffects::AnimationParameterSnapshotData Shoot;
        // How far through its step the barrel is at a share of the turn's time.
        Engine::AnimationCurve RotationCurve;
        float RotationDegrees = 60.0f;
        float RotateTime = 0.4f;
        Engine::Transform* RotateBarrel = nullptr;
    };

    explicit SemeyView(Authored authored) : a_(std::move(authored)) {}
    ~SemeyView() override;
    void Init(Engine::Animator* animator,
              std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager);

    void OnSemeyStart();
    void OnSemeyShoot();
    void OnSemeyEnd();
    void OnUpdate(float deltaTime) override;

    // The barrel's turn at `curveValue` of one step of `degrees` about its Y axis, from `from`.
    static glm::quat TurnAt(const glm::quat& from, float curveValue, float degrees);
    bool IsTurning() const { return timer_ > 0.0f; }

protected:
    // Back in its pool (or destroyed), it leaves the loop.
    void OnDisable() override { Leave(); }
    void OnDestroy() override;

private:
    void Leave();

    Authored a_;
    Engine::Animator* animator_ = nullptr;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager_;
    std::shared_ptr<VisualEffects::IAnimationParameterSnapshot> turnOn_;
    std::shared_ptr<VisualEffects::IAnimationParameterSnapshot> turnOff_;
    std::shared_ptr<VisualEffects::IAnimationParameterSnapshot> shoot_;
    glm::quat animatedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat prevRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float timer_ = 0.0f;
    bool subscribed_ = false;
};

// The missiles loaded on the launcher: all show when it is enabled, and each shot hides the one
// that left (an index past the last hides nothing).
class SemeyMissileView final : public Engine::Component {
public:
    explicit SemeyMissileView(std::vector<Engine::GameObject*> missiles) : missiles_(std::move(missiles)) {}
    void OnSemeyShoot(int childIndex);
    int Shown() const;

protected:
    void OnEnable() override;

private:
    std::vector<Engine::GameObject*> missiles_;
};

// The launcher's own clips, played by its animator's parameters: while "Deployed" is on, the rack
// rises from lying flat to its firing angle over the raise time (and lowers again when it goes
// off); each "Shoot" kicks the rack back and puffs smoke from its muzzle. In game time; an
// enabled view starts folded.
class LauncherRig final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr const char* DEPLOYED = "Deployed";
    static constexpr const char* SHOOT = "Shoot";

    struct Authored {
        // Turned about its X axis: 0 lying flat, -RaisedDegrees at its firing angle.
        Engine::Transform* Arm = nullptr;
        float RaisedDegrees = 50.0f;
        float RaiseTime = 2.4f;
        // Kicked back along its -Z at each shot.
        Engine::Transform* Recoil = nullptr;
        float RecoilDistance = 0.02f;
        float RecoilTime = 0.25f;
        std::vector<Engine::ParticleSystem*> MuzzleBlast;
    };

    explicit LauncherRig(Authored authored);
    ~LauncherRig() override;
    void Init(Engine::Animator& animator, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> gameTime);

    // How far raised (0 flat, 1 at the firing angle) at `t` of the way through a raise: it eases
    // out of rest and into place.
    static float Raise(float t);
    // 0 folded, 1 raised.
    float Openness() const { return open_; }
    void OnUpdate(float deltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Leave(); }
    void OnDestroy() override;

private:
    void OnParameter(int id);
    void Pose();
    void Join();
    void Leave();

    Authored a_;
    Engine::Animator* animator_ = nullptr;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    Quor::Reactive::Subscription changed_;
    glm::vec3 recoilRest_{0.0f};
    float open_ = 0.0f;
    bool deployed_ = false;
    float recoil_ = 0.0f;
    int shots_ = 0;
    bool joined_ = false;
};

}  // namespace Quorvel::Rockets::View
