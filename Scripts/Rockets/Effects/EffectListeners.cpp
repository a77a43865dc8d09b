/*
 * Two reactions to an effect trigger. SpawnVFX takes a unit from the factory and either hands it a
 * transform to follow or scales, turns and places it itself. ToggleObjectEffect switches its
 * object's active flag, and OnSpawned undoes that for the next use.
 */
#include "Rockets/Effects/EffectListeners.h"

#include <glm/geometric.hpp>

#include "VisualEffects/VFX/VFXUnit.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::Effects {

namespace {

// A rotation whose up axis is `up` (forward chosen square to it).
glm::quat UpAlong(const glm::vec3& up) {
    const glm::vec3 u = glm::normalize(up);
    // Crossing two nearly parallel vectors gives almost zero length, which cannot be normalized,
    // so a near-vertical up takes the x axis as helper. For up (0, 1, 0), forward is (0, 0, 1) and
    // right is (1, 0, 0).
    const glm::vec3 helper =
        std::abs(u.y) < 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(glm::cross(helper, u));
    const glm::vec3 right = glm::cross(u, forward);
    return glm::quat_cast(glm::mat3(right, u, forward));
}

}  // namespace

void SpawnVFX::Trigger(const glm::vec3& position, const glm::quat& orientation) {
    if (!factory_) {
        return;
    }
    VisualEffects::VFXUnit& unit = factory_->Create(a_.VfxId);
    if (a_.FollowTarget) {
        unit.SetFollowTarget(a_.FollowTarget);
        return;
    }
    if (!unit.HasGameObject()) {
        return;
    }
    auto& t = unit.GetGameObject().GetTransform();
    t.SetLocalScale(t.LocalScale() * a_.ScaleModifier);
    glm::vec3 at = position;
    // A point at the globe's centre has no outward direction, so it takes the trigger's
    // orientation instead.
    if (a_.SnapToGlobe && glm::length(position) > 1e-5f) {
        const glm::vec3 direction = glm::normalize(position);
        unit.SetRotation(UpAlong(direction));
        // Only the direction of the point counts: with a radius of 100 the effect sits at 101,
        // whatever the point's height.
        at = direction * globeRadius_ * GLOBE_OFFSET;
    } else {
        unit.SetRotation(orientation);
    }
    unit.SetPosition(a_.OverridePosition ? a_.OverridePosition->GetTransform().Position() : at);
}

void ToggleObjectEffect::Trigger(const glm::vec3&, const glm::quat&) {
    GetGameObject().SetActive(enable_);
}

void ToggleObjectEffect::OnSpawned() {
    GetGameObject().SetActive(!enable_);
}

}  // namespace Quorvel::Rockets::Effects
