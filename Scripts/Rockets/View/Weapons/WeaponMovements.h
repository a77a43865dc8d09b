#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Animation/AnimationCurve.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace Quorvel::Rockets::View {

// Where a view's body should be this frame: its path's point and heading at the flight's progress.
struct MovementData {
    glm::vec3 TargetPosition{0.0f};
    glm::quat LookRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float MovementProgress = 0.0f;
};

// How a view's body follows its sampled pose, once per game-time update.
class IWeaponMovement {
public:
    virtual ~IWeaponMovement() = default;
    virtual void MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) = 0;
};

// The body is placed on the pose.
class InstantWeaponMovement final : public IWeaponMovement {
public:
    void MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) override;
};

// The pose, with the weapon spun about the flight direction on a radius that follows the progress
// (a cruise missile weaving). The spin runs on real frame time.
class SpiralWeaponMovement final : public Engine::Component, public IWeaponMovement {
public:
    struct Authored {
        Engine::Transform* Pivot = nullptr;
        Engine::Transform* WeaponTransform = nullptr;
        Engine::AnimationCurve RadiusCurve;
        float MaxRadius = 0.05f;
        float RotationSpeed = 360.0f;
    };

    SpiralWeaponMovement(Authored authored, float startAngleDegrees)
        : a_(std::move(authored)), startAngle_(startAngleDegrees) {}
    void Init(std::shared_ptr<Engine::FrameLoop> frames) { frames_ = std::move(frames); }
    void MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) override;

protected:
    void Awake() override;

private:
    Authored a_;
    float startAngle_;
    std::shared_ptr<Engine::FrameLoop> frames_;
};

// A plane steers toward a point just beside its path instead of being placed on it: it slows in
// tight turns, speeds up when it lags, and jumps onto its goal when very close or far off.
class PlaneMovement final : public Engine::Component, public IWeaponMovement {
public:
    static constexpr float TARGET_OFFSET = 0.3f;
    static constexpr float SNAP_DISTANCE = 0.1f;
    static constexpr float SNAP_FAR_AWAY_DISTANCE = 4.0f;
    static constexpr float KEEP_TARGET_IMPORTANCE = 0.8f;
    static constexpr float DISTANCE_IMPORTANCE = 0.1f;
    static constexpr float SPEED_SMOOTHING = 0.1f;

    struct Authored {
        // World units per second, least and most.
        float MinSpeed = 0.5f;
        float MaxSpeed = 2.0f;
        // Degrees per second, and degrees per second added per update.
        float MaxAngularSpeed = 180.0f;
        float MaxAngularChange = 30.0f;
    };

    explicit PlaneMovement(Authored authored) : a_(authored) {}
    void MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) override;
    float Speed() const { return speed_; }

private:
    Authored a_;
    float angularSpeed_ = 0.0f;
    float speed_ = 0.0f;
};

}  // namespace Quorvel::Rockets::View
