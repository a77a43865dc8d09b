#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Rockets/Effects/EffectsListener.h"
#include "Rockets/View/Weapons/WeaponMovements.h"
#include "engine-utilities/ManualAnimationControl.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// The poses of the orbital weapons' views.
struct OrbitalPoses {
    struct Pose {
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // The up a pose facing `forward` takes: (-f.y, f.x, 0) when |f.x| > |f.z|, else (0, -f.z, f.y).
    static glm::vec3 UpFor(const glm::vec3& forward);
    // The carrier `climbed` of the way from `from` to `to` (clamped to [0, 1]), nose along the climb.
    static Pose Ascend(const glm::vec3& from, const glm::vec3& to, float climbed);
    // Where the opening animation is at a setup progress: at its start until `threshold`, open at 1.
    static float OpeningAt(float progress, float threshold);
    // Missile object `index` of `count` shows while `rocketsLeft` remain (the first ones go first).
    static bool IsMissileShown(int index, int count, int rocketsLeft);
    // What stretches the progress past `threshold` over [0, 1]: 1 for a threshold of 1.
    static float ProgressFactor(float threshold);
};

// The Trident's carrier above its target: it climbs and opens over the setup, its exhaust burning,
// shows the missiles it has left, and shrinks away before it goes back to its pool.
class TridentView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr float FADE_TIME = 0.6f;
    struct Authored {
        std::shared_ptr<const Engine::AnimationClip> OpenAnimation;
        // The missiles shown on the carrier, in firing order.
        std::vector<Engine::GameObject*> Rockets;
        // Setup progress to the share of the climb done.
        Engine::AnimationCurve AscensionCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
        // The setup progress at which the opening starts.
        float AscensionAnimationThreshold = 0.6f;
        std::vector<Engine::ParticleSystem*> ExhaustParticles;
        // What the fade shrinks.
        Engine::GameObject* Body = nullptr;
    };

    explicit TridentView(Authored authored) : a_(std::move(authored)) {}
    ~TridentView() override;
    void Init(Engine::Animator* animator, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime);

    // Back to its closed, full, unfaded look (a view taken from the pool).
    void Reset();
    void SetExhaustEnabled(bool enabled);
    void Ascend(const glm::vec3& from, const glm::vec3& to, float progress);
    void OnRocketShot(int rocketsLeft);
    // Stops the exhaust and shrinks away; `done` runs when it is gone.
    void Disappear(std::function<void()> done);
    bool IsFading() const { return static_cast<bool>(done_); }
    void OnUpdate(float deltaTime) override;

protected:
    void OnDestroy() override;

private:
    Authored a_;
    Engine::Animator* animator_ = nullptr;
    std::unique_ptr<Utilities::ManualAnimationControl> open_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::function<void()> done_;
    float fade_ = 1.0f;
};

// A Trident rocket's flight that turns its nose away from the globe after a threshold of the
// flight, its exhaust leaning against the motion.
class TridentMovement final : public Engine::Component, public IWeaponMovement {
public:
    struct Authored {
        float RotationThresholdProgress = 0.7f;
        Engine::AnimationCurve RotationEasing{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
        Engine::Transform* RotationExhaust = nullptr;
        // Its forward axis is the exhaust's rest direction.
        Engine::Transform* RotationExhaustDirection = nullptr;
        // 0..1: how far the exhaust leans towards the motion's opposite.
        float RotationRatioConstraint = 0.5f;
    };

    explicit TridentMovement(Authored authored);
    void MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) override;

    glm::quat RotateTrident(const MovementData& data) const;
    glm::quat RotateExhaust(const glm::vec3& positionDelta, const glm::vec3& forwardDirection) const;
    float ProgressFactor() const { return progressFactor_; }

private:
    Authored a_;
    float progressFactor_;
};

// The solar laser's satellite in flight: its inner view spins about its own up axis.
class SolarLaserMovement final : public Engine::Component, public IWeaponMovement {
public:
    // The inner view's rotation now is the one it gets back when the movement is disabled.
    SolarLaserMovement(float rotationSpeed, Engine::Transform* innerView)
        : speed_(rotationSpeed), inner_(innerView) {
        if (inner_) {
            rest_ = inner_->LocalRotation();
        }
    }
    void MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) override;

protected:
    void OnDisable() override;

private:
    float speed_;
    Engine::Transform* inner_;
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
};

// The satellite's sails along its action: they open until `openSailsUntil` of its progress and
// close from `closeSailsAfter` on.
class SolarLaserMoveAnimation final : public Effects::GameActionProgressListener {
public:
    struct Authored {
        GameActions::GameActionType ExpectedType = GameActions::GameActionType::Attack;
        float OpenSailsUntil = 0.2f;
        float CloseSailsAfter = 0.8f;
        std::shared_ptr<const Engine::AnimationClip> OpenSails;
        std::shared_ptr<const Engine::AnimationClip> CloseSails;
    };

    explicit SolarLaserMoveAnimation(Authored authored)
        : GameActionProgressListener(authored.ExpectedType), a_(std::move(authored)) {}
    // The clips play on `animator`.
    void Init(Engine::Animator* animator);
    void OnProgress(float progress) override;

    // Which clip plays at a progress, and where in it.
    struct Sample {
        bool Closing = false;
        float At = 0.0f;
    };
    static Sample SampleAt(float progress, float openSailsUntil, float closeSailsAfter);

protected:
    void OnDestroy() override;

private:
    Authored a_;
    Engine::Animator* animator_ = nullptr;
    std::unique_ptr<Utilities::ManualAnimationControl> open_;
    std::unique_ptr<Utilities::ManualAnimationControl> close_;
};

}  // namespace Quorvel::Rockets::View
