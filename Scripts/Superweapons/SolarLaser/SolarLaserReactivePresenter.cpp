/*
 * Shows one laser model through a pooled satellite view. Binding takes the view and subscribes to
 * the model's action and stage; each stage change empties `stage_` and fills it with what the new
 * stage needs. Spin, ground burns and the final fade run as handles on the game-time loop, beside
 * the progress subscriptions that place the satellite. On disposal after an attack has begun, the
 * view, its release and the spin pass to a tear-down handle that works from a snapshot, so the
 * fade needs neither the presenter nor the model.
 */
#include "Superweapons/SolarLaser/SolarLaserReactivePresenter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Superweapons/SolarLaser/SolarLaserExtensions.h"
#include "time/Update/IUpdateable.h"
#include "utilities/Math/QuaternionMath.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Superweapons::SolarLaser {

using GameActions::GameActionType;
using Quor::QuorTime::Update::ILoopManager;
using Quor::QuorUtilities::Science::QuaternionMath;
using Quor::QuorUtilities::Science::VectorMath;

namespace Utilities {

// A game-time updateable that is in the loop from when it is made until it is disposed.
class LoopHandle : public Quor::QuorTime::Update::IUpdateable, public Quor::Reactive::IDisposable {
public:
    // Does not subscribe yet: the derived constructors call Join once their own fields are set,
    // since the loop calls OnUpdate, which this class leaves to them.
    explicit LoopHandle(std::shared_ptr<ILoopManager> loop) : loop_(std::move(loop)) {}
    // The loop was given a reference to this object, so it must be detached before the memory
    // goes, even when nobody called Dispose.
    ~LoopHandle() override { Leave(); }

protected:
    void Join() {
        if (loop_) {
            loop_->SubscribeTimeDependant(*this);
        }
    }
    // Emptying `loop_` first makes a second call do nothing, so Dispose followed by the destructor
    // detaches once. A handle made with a null loop never joined and has nothing to leave.
    void Leave() {
        if (const auto loop = std::exchange(loop_, nullptr)) {
            loop->Detach(*this);
        }
    }

private:
    std::shared_ptr<ILoopManager> loop_;
};

// The satellite's spin during the attack and its tear-down.
class RotationHandle final : public LoopHandle {
public:
    RotationHandle(std::shared_ptr<ILoopManager> loop, float speed)
        : LoopHandle(std::move(loop)), speed_(speed) {
        Join();
    }
    // The angle is not wrapped at 360: at 40 degrees per second it is 120 after 3 seconds and 400
    // after 10.
    void OnUpdate(float deltaTime) override { angle_ += speed_ * deltaTime; }
    void Dispose() override { Leave(); }
    // Degrees.
    float Angle() const { return angle_; }

private:
    float speed_;
    float angle_ = 0.0f;
};

// Stamps the beam's ground point once every interval of game time.
class GroundBurnHandle final : public LoopHandle {
public:
    GroundBurnHandle(std::shared_ptr<ILoopManager> loop,
                     std::shared_ptr<VisualEffects::IImpactPainter> painter,
                     VisualEffects::BrushSelection brush, const ISolarLaser* laser, float damageRadius,
                     float interval)
        : LoopHandle(std::move(loop)),
          painter_(std::move(painter)),
          brush_(std::move(brush)),
          laser_(laser),
          radius_(damageRadius),
          interval_(interval) {
        Join();
    }
    void OnUpdate(float deltaTime) override {
        // The update that finds the timer full stamps and adds no time of its own. With an
        // interval of 0.5 and updates of 0.2, three updates bring the timer to 0.6 and the fourth
        // stamps; an interval of 0 stamps on each update.
        if (timer_ < interval_) {
            timer_ += deltaTime;
            return;
        }
        timer_ = 0.0f;
        // Read afresh for each stamp, so an action set after this handle was made is followed too;
        // without an action the stamp is skipped and the timer starts over.
        const auto action = laser_->CurrentAction();
        if (painter_ && action) {
            painter_->DrawImpact(SolarLaserExtensions::GetAttackPosition(*laser_, action->Progress()),
                                 radius_ * VectorMath::Deg2Rad, brush_);
        }
    }
    void Dispose() override { Leave(); }

private:
    std::shared_ptr<VisualEffects::IImpactPainter> painter_;
    VisualEffects::BrushSelection brush_;
    // Not owned: the handle must be disposed while the model still lives, which is why the
    // presenter's DisposeImpl ends the burn before anything else.
    const ISolarLaser* laser_;
    // Degrees; turned into radians when the impact is drawn.
    float radius_;
    float interval_;
    float timer_ = 0.0f;
};

// Moves the beam on past the end of its sweep at the same speed while the view fades out;
// the view disposes it when the fade is over, which returns the view to its pool.
class TearDownHandle final : public LoopHandle {
public:
    using Move = std::function<void(float progress, float angle)>;

    // The speed is progress per second, so the beam keeps its pace: an attack of 4 seconds gives
    // 0.25, and 2 seconds into the fade the progress is 1.5. An attack time of 0 leaves the beam
    // standing at the end of its sweep.
    TearDownHandle(std::shared_ptr<Quor::Reactive::IDisposable> release, std::shared_ptr<ILoopManager> loop,
                   std::shared_ptr<RotationHandle> rotation, float attackTime, Move move)
        : LoopHandle(std::move(loop)),
          release_(std::move(release)),
          rotation_(std::move(rotation)),
          speed_(attackTime > 0.0f ? 1.0f / attackTime : 0.0f),
          move_(std::move(move)) {
        Join();
    }
    void OnUpdate(float deltaTime) override {
        progress_ += deltaTime * speed_;
        if (move_) {
            move_(progress_, rotation_ ? rotation_->Angle() : 0.0f);
        }
    }
    // Leaves the loop first, so that no further move reaches a view already back in its pool. The
    // exchanges make a repeated call harmless.
    void Dispose() override {
        Leave();
        if (const auto rotation = std::exchange(rotation_, nullptr)) {
            rotation->Dispose();
        }
        if (const auto release = std::exchange(release_, nullptr)) {
            release->Dispose();
        }
        // The callback owns the view, and the view was handed this handle; dropping the callback
        // breaks that circle.
        move_ = nullptr;
    }

private:
    std::shared_ptr<Quor::Reactive::IDisposable> release_;
    std::shared_ptr<RotationHandle> rotation_;
    float speed_;
    Move move_;
    // Starts at the end of the sweep, where the attack's own progress stops.
    float progress_ = 1.0f;
};

}  // namespace Utilities

SolarLaserReactivePresenter::SolarLaserReactivePresenter(const std::shared_ptr<SolarLaserModel>& model,
                                                         Services services)
    : ReactivePresenter(model), s_(std::move(services)) {}

SolarLaserReactivePresenter::~SolarLaserReactivePresenter() = default;

// Faces along the ground track with `initial` as up. For `initial` (0, 2, 0) and a target 60
// degrees away, the target's direction is stretched by 2 / 0.5 = 4 to (3.46, 2, 0); less `initial`
// that leaves (3.46, 0, 0), at right angles to up. A zero vector on either side gives the
// identity.
glm::quat SolarLaserReactivePresenter::SetupRotation(const glm::vec3& initial, const glm::vec3& target) {
    const float length = glm::length(initial);
    const float targetLength = glm::length(target);
    if (length <= 0.0f || targetLength <= 0.0f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const float cosine = std::clamp(glm::dot(initial, target) / (length * targetLength), -1.0f, 1.0f);
    // The tangent at `initial` along the great circle towards the target; beyond a quarter
    // turn (or straight above) there is no such point on the tangent line.
    glm::vec3 forward =
        cosine > 1e-4f ? target / targetLength * (length / cosine) - initial : target - initial;
    // A target in the same direction as `initial` leaves no forward to look along, so a sideways
    // one is taken instead.
    if (glm::length(forward) <= 1e-6f) {
        forward = glm::cross(initial, glm::vec3(0.0f, 1.0f, 0.0f));
    }
    return QuaternionMath::LookRotation(forward, initial);
}

// Works from the snapshot alone, so the tear-down can call it after the presenter is gone. The
// facing comes from two ground points a hair apart: for a sweep of 20 degrees the second lies
// 0.002 degrees further on.
SolarLaserReactivePresenter::Pose SolarLaserReactivePresenter::AttackPose(const Snapshot& laser,
                                                                          float progress, float angle) {
    const glm::vec3 g1 = SolarLaserExtensions::GetAttackPosition(laser.StartPosition, laser.Target,
                                                                 laser.AttackLength, progress);
    const glm::vec3 g2 = SolarLaserExtensions::GetAttackPosition(laser.StartPosition, laser.Target,
                                                                 laser.AttackLength, progress + 0.0001f);
    const float length = glm::length(g1);
    const glm::vec3 radial = length > 0.0f ? g1 / length : glm::vec3(0.0f, 1.0f, 0.0f);
    // The ground point gives only the direction; the distance from the centre is the orbit's
    // radius, whatever the target's own length.
    const glm::vec3 position = radial * laser.TargetAltitude;
    const glm::quat facing = QuaternionMath::LookRotation(g2 - g1, position);
    // Multiplied from the left, the spin turns the already faced satellite about the radial. Both
    // callers here pass 0 and give the angle to MoveAttacking instead.
    const glm::quat spin = glm::angleAxis(glm::radians(angle), radial);
    return {position, spin * facing};
}

void SolarLaserReactivePresenter::BindDataSourceImpl(const std::shared_ptr<SolarLaserModel>& model) {
    if (!s_.Views || !model) {
        return;
    }
    // Without a factory, or when it has no view to give, nothing is subscribed and DisposeImpl
    // later finds no view to hand back.
    pooled_ = s_.Views->Create();
    if (!pooled_.View) {
        return;
    }
    auto& subscriptions = Subscriptions();
    subscriptions += model->GetProperty<std::shared_ptr<GameActions::IGameAction>>("CurrentAction")
                         .Subscribe([this](const std::shared_ptr<GameActions::IGameAction>& action) {
                             // The connections to the former action must go before the new one's
                             // are added to the same holder.
                             effects_.Clear();
                             pooled_.View->SetupEffects(action, effects_);
                             if (action && action->Type() == GameActionType::Construct) {
                                 pooled_.View->SetupStages(action);
                             }
                         });
    subscriptions += model->GetProperty<OrbitalWeaponStage>("Stage").Subscribe(
        [this, model](const OrbitalWeaponStage& stage) {
            // Made once, at the first stage after the setup, so a laser first seen in its attack
            // has a spin too. It already turns while the view is hidden in flight, so the attack
            // need not begin at angle 0.
            if (stage != OrbitalWeaponStage::Setup && !rotation_) {
                rotation_ =
                    std::make_shared<Utilities::RotationHandle>(s_.Loop, pooled_.View->RotationSpeed());
            }
            switch (stage) {
                case OrbitalWeaponStage::Setup:
                    stage_.Clear();
                    RunSetup(model);
                    break;
                case OrbitalWeaponStage::Flight:
                    stage_.Clear();
                    pooled_.View->SetActive(false);
                    break;
                case OrbitalWeaponStage::Attack:
                    stage_.Clear();
                    RunAttack(model);
                    break;
            }
        });
    // Both holders carry callbacks that use the presenter or its view, so they are ended together
    // with its subscriptions.
    subscriptions.Add([this] {
        stage_.Dispose();
        effects_.Dispose();
    });
}

void SolarLaserReactivePresenter::RunSetup(const std::shared_ptr<SolarLaserModel>& model) {
    pooled_.View->SetActive(true);
    // Shared by the copies of the callback: the first Construct action is bound and later ones are
    // ignored, or two actions would move the same view.
    auto bound = std::make_shared<bool>(false);
    stage_ += model->GetProperty<std::shared_ptr<GameActions::IGameAction>>("CurrentAction")
                  .Subscribe([this, model, bound](const std::shared_ptr<GameActions::IGameAction>& action) {
                      if (*bound || !action || action->Type() != GameActionType::Construct) {
                          return;
                      }
                      *bound = true;
                      // The rise goes straight up: a start of (0, 3, 0) with an orbit radius of 5
                      // finishes at (0, 5, 0). A start at the centre has no direction, so the
                      // finish stays at the centre and the rotation is the identity.
                      const glm::vec3 start = model->StartPosition();
                      const float length = glm::length(start);
                      const glm::vec3 finish =
                          (length > 0.0f ? start / length : glm::vec3(0.0f)) * model->TargetAltitude();
                      const glm::quat rotation = SetupRotation(finish, model->FlightTarget());
                      // Held weakly, so the progress subscription does not keep the view alive.
                      const std::weak_ptr<ISolarLaserView> view = pooled_.View;
                      stage_ += action->GetProperty<float>("Progress")
                                    .Subscribe([view, start, finish, rotation](const float& progress) {
                                        if (const auto shown = view.lock()) {
                                            shown->Ascend(start, finish, progress, rotation);
                                        }
                                    });
                  });
}

void SolarLaserReactivePresenter::RunAttack(const std::shared_ptr<SolarLaserModel>& model) {
    const auto& view = pooled_.View;
    view->SetActive(true);
    // Orbit radius less globe radius is the height above ground: 13 and 10 give 3.
    view->SetupLaserImpact(model->TargetAltitude() - s_.GlobeRadius);
    const auto action = model->CurrentAction();
    // Must be set before the progress subscription below, whose callback reads it. Its presence
    // also tells DisposeImpl that the attack had begun. Without an action the attack time is 0.
    dummy_ =
        std::make_shared<Snapshot>(Snapshot{model->StartPosition(), model->Target(), model->TargetAltitude(),
                                            model->AttackLength(), action ? action->Duration() : 0.0f});
    // Entering the attack again replaces the burn instead of stamping twice.
    if (burn_) {
        burn_->Dispose();
    }
    burn_ = std::make_shared<Utilities::GroundBurnHandle>(s_.Loop, s_.Impacts, s_.ImpactBrush, model.get(),
                                                          s_.DamageRadius, s_.TickInterval);
    if (!action) {
        return;
    }
    stage_ += action->GetProperty<float>("Progress").Subscribe([this](const float& progress) {
        const auto pose = AttackPose(*dummy_, progress, 0.0f);
        pooled_.View->MoveAttacking(pose.Position, pose.Rotation, rotation_ ? rotation_->Angle() : 0.0f);
    });
}

void SolarLaserReactivePresenter::DisposeImpl() {
    if (const auto burn = std::exchange(burn_, nullptr)) {
        burn->Dispose();
    }
    // Taking the view out of the field makes a second call stop at the check below.
    const auto view = std::exchange(pooled_.View, nullptr);
    if (!view) {
        return;
    }
    if (dummy_) {
        const auto dummy = dummy_;
        // Release and spin change owner here. The spin stays in the loop during the fade, so the
        // angle runs on without a jump, and the callback captures the view and snapshot but not
        // the presenter.
        auto tearDown = std::make_shared<Utilities::TearDownHandle>(
            std::exchange(pooled_.Release, nullptr), s_.Loop, std::exchange(rotation_, nullptr),
            dummy->AttackTime, [view, dummy](float progress, float angle) {
                const auto pose = AttackPose(*dummy, progress, 0.0f);
                view->MoveAttacking(pose.Position, pose.Rotation, angle);
            });
        view->Disappear(std::move(tearDown));
        return;
    }
    // Gone before its attack (shot down in flight): no beam to fade, so nothing would ever hand
    // back the view or stop the spin.
    if (const auto rotation = std::exchange(rotation_, nullptr)) {
        rotation->Dispose();
    }
    if (const auto release = std::exchange(pooled_.Release, nullptr)) {
        release->Dispose();
    }
}

}  // namespace Quorvel::Superweapons::SolarLaser
