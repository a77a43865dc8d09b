#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "VisualEffects/VisualUtilities.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Animation/Animator.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Frame/Routine.h"
#include "engine/Pooling/IPoolable.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/Component.h"
#include "mvrp/Command/ICommand.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// Sets a launcher's animator to its enable or disable parameter values.
class SamAnimator final : public Engine::Component {
public:
    SamAnimator(VisualEffects::AnimationParameterSnapshotData enable,
                VisualEffects::AnimationParameterSnapshotData disable)
        : enableData_(std::move(enable)), disableData_(std::move(disable)) {}
    void Init(Engine::Animator* animator) { animator_ = animator; }
    void Awake() override;

    void PlayEnableAnimation();
    void PlayDisableAnimation();

private:
    VisualEffects::AnimationParameterSnapshotData enableData_;
    VisualEffects::AnimationParameterSnapshotData disableData_;
    std::shared_ptr<VisualEffects::IAnimationParameterSnapshot> enable_;
    std::shared_ptr<VisualEffects::IAnimationParameterSnapshot> disable_;
    Engine::Animator* animator_ = nullptr;
};

// Raises a launcher's rack while its animator's bool parameter is on and lowers it when it goes
// off, easing in real time: the launchers' own animation of the animator's parameter.
class SamRack final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr float RAISED_DEGREES = 55.0f;
    static constexpr float RAISE_TIME = 0.4f;

    SamRack(int parameter, Engine::GameObject* rack) : parameter_(parameter), rack_(rack) {}
    ~SamRack() override;
    void Init(Engine::Animator* animator, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime);
    // Lowered at once (a view taken from its pool).
    void Reset();
    float Raised() const { return raised_; }
    void OnUpdate(float deltaTime) override;

private:
    void Apply();

    int parameter_;
    Engine::GameObject* rack_;
    Engine::Animator* animator_ = nullptr;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    Quor::Reactive::Subscription changed_;
    float raised_ = 0.0f;
    bool updating_ = false;
};

// One launcher of the dome: it turns about its own up axis towards a target and fires from its
// muzzle.
class SamView final : public Engine::Component {
public:
    explicit SamView(Engine::GameObject* muzzle) : muzzle_(muzzle) {}
    void Init(SamAnimator* animator) { animator_ = animator; }

    // The launcher's rotation that faces `target` within its own horizontal plane (the plane
    // through `position` across `up`), with `up` kept; none for a target straight above or below.
    static std::optional<glm::quat> AimRotation(const glm::vec3& position, const glm::vec3& up,
                                                const glm::vec3& target);
    // Turns towards `target` (a target straight above or below leaves it as it is).
    void TargetAt(const glm::vec3& target);
    glm::vec3 ShootOrigin() const;
    void PlayEnableAnimation();
    void PlayDisableAnimation();

private:
    Engine::GameObject* muzzle_;
    SamAnimator* animator_ = nullptr;
};

// A streak circling inside the dome: its root turned at random when it is made, its pivot
// spinning about its forward axis in game time while the view is out of its pool.
class IronDomeTrail final : public Engine::Component,
                            public Engine::Pooling::IPoolable,
                            public Quor::QuorTime::Update::IUpdateable {
public:
    struct Authored {
        float MinAngularSpeed = 90.0f;  // degrees a second
        float MaxAngularSpeed = 180.0f;
        Engine::GameObject* Root = nullptr;
        Engine::GameObject* Pivot = nullptr;
        Engine::TrailRenderer* Trail = nullptr;
    };

    IronDomeTrail(Authored authored, std::function<float()> random)
        : a_(authored), random_(std::move(random)) {}
    ~IronDomeTrail() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> gameTime) { loop_ = std::move(gameTime); }
    void Awake() override;

    // A rotation drawn uniformly from three uniform values in [0, 1].
    static glm::quat UniformRotation(float u1, float u2, float u3);

    void OnSpawned() override;
    void OnDespawned() override;
    void OnUpdate(float deltaTime) override;
    void StopTrail();
    float AngularSpeed() const { return angularSpeed_; }

private:
    Authored a_;
    std::function<float()> random_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    float angularSpeed_ = 0.0f;
};

// The iron dome standing on the globe: a body that grows along its scaling curve, then five
// launchers that grow and turn into place, as it unfolds; the reverse as it folds. Its
// animations are pausable jobs stepped with the frame time; starting one stops the running one.
class IronDomeView final : public Engine::Component {
public:
    // The launchers' share of an unfold or fold; the body takes the rest.
    static constexpr float SAMS_SCALING_TIME_RATIO = 0.6f;

    IronDomeView(Engine::AnimationCurve scaling, Engine::GameObject* body, std::vector<SamView*> sams)
        : scaling_(std::move(scaling)), body_(body), sams_(std::move(sams)) {}
    ~IronDomeView() override;
    void Init(std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines,
              std::shared_ptr<Engine::FrameLoop> frames, std::vector<IronDomeTrail*> trails);
    void Awake() override;

    // One scale step: from time 0, while time ≤ total the value is time ÷ total (reversed when
    // backward); once time is past total the step hands its end value and is over. A total of
    // 0 or less is over at once (no division by it).
    class ScaleStepper {
    public:
        ScaleStepper(float total, bool backward) : total_(total), backward_(backward) {}
        // The value of this frame; false once it was the last one.
        bool Next(float& value) const {
            if (total_ > 0.0f && time_ <= total_) {
                const float t = time_ / total_;
                value = backward_ ? 1.0f - t : t;
                return true;
            }
            value = backward_ ? 0.0f : 1.0f;
            return false;
        }
        void Advance(float frameTime) { time_ += frameTime; }

    private:
        float total_;
        bool backward_;
        float time_ = 0.0f;
    };

    // The values a scale step hands its action, one a frame: time ÷ total while time ≤ total
    // (1 − that when backward), then 1 (0 when backward) once time is past total. `frameTimes`
    // are the frame times added after each frame.
    static std::vector<float> ScaleStepValues(float total, bool backward,
                                              const std::vector<float>& frameTimes);
    // The dome's radius over a zone of `degrees` on a globe of `globeRadius`: the zone's rim
    // lies on the dome's equator.
    static float DomeRadius(float globeRadius, float degrees);

    // Stands the dome at `center`, its up axis away from the globe's centre, its shell `radius`
    // across.
    void Place(const glm::vec3& center, float radius);
    // Launcher `launcher` turns towards `target`, then `shoot` runs with its muzzle's position
    // (the dome's own for a launcher it does not have).
    void ShootAtTarget(int launcher, const glm::vec3& target,
                       Quor::MVRP::Command::ICommandOf<glm::vec3>& shoot);
    void EnableSams();
    void DisableSams();
    void PlaySpawnAnimation(float duration);
    void PlayDespawnAnimation(float duration, std::function<void()> done);
    // Stops the running animation and stands the dome unfolded (a view taken from its pool).
    void Reset();
    bool IsAnimating() const;

    // The body at a curve time; the launchers at a curve time.
    void ScaleBody(float t);
    void ScaleSams(float t);
    std::size_t SamCount() const { return sams_.size(); }
    SamView* Sam(std::size_t i) const { return i < sams_.size() ? sams_[i] : nullptr; }

private:
    void Run(Engine::Routine routine);
    void Stop();
    Engine::Routine ScaleStep(float total, bool backward, void (IronDomeView::*scale)(float));
    Engine::Routine Unfold(float duration);
    Engine::Routine Fold(float duration, std::function<void()> done);

    Engine::AnimationCurve scaling_;
    Engine::GameObject* body_;
    std::vector<SamView*> sams_;
    std::vector<IronDomeTrail*> trails_;
    std::vector<glm::quat> regular_;
    std::vector<glm::quat> initial_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines_;
    std::shared_ptr<Engine::FrameLoop> frames_;
    std::int64_t job_ = -1;
};

}  // namespace Quorvel::Rockets::View
