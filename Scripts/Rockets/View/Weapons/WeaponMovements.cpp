#include "Rockets/View/Weapons/WeaponMovements.h"

#include <glm/gtc/quaternion.hpp>

namespace Quorvel::Rockets::View {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

void InstantWeaponMovement::MoveTo(Engine::Transform& moveTransform, const MovementData& data, float) {
    moveTransform.SetPosition(data.TargetPosition);
    moveTransform.SetRotation(data.LookRotation);
}

void SpiralWeaponMovement::Awake() {
    if (a_.Pivot) {
        a_.Pivot->SetLocalRotation(a_.Pivot->LocalRotation() * glm::angleAxis(startAngle_ * DegreesToRadians,
                                                                              glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

void SpiralWeaponMovement::MoveTo(Engine::Transform& moveTransform, const MovementData& data, float) {
    moveTransform.SetPosition(data.TargetPosition);
    moveTransform.SetRotation(data.LookRotation);
    const float frameTime = frames_ ? frames_->DeltaTime() : 0.0f;
    if (a_.Pivot) {
        a_.Pivot->SetLocalRotation(
            a_.Pivot->LocalRotation() *
            glm::angleAxis(a_.RotationSpeed * frameTime * DegreesToRadians, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    if (a_.WeaponTransform) {
        a_.WeaponTransform->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f) * a_.MaxRadius *
                                             a_.RadiusCurve.Evaluate(data.MovementProgress));
    }
}

}  // namespace Quorvel::Rockets::View
