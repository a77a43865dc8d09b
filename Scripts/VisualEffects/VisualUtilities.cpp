/*
 * Holds independent visual helpers: material swapping, detaching, facing the camera, spinning,
 * vertex colouring and animator parameters. Some depend on call order: Revert relies on the names
 * recorded by Replace, and Reattach restores what the DetachObject constructor captured. Billboard
 * and Rotate are driven by a loop manager and detach from it both in OnDestroy and in their
 * destructors, so it keeps no pointer to a dead object.
 */
#include "VisualEffects/VisualUtilities.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/Math/Rotations.h"
#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::VisualEffects {

using Utilities::Logging::QuorLog;

namespace {

// Removes every marker wherever it stands, then trailing whitespace, so "Rock_Fade (Instance)
// (Instance)" becomes "Rock_Fade". Revert needs this because its lookup holds names without the
// marker.
std::string TrimmedOriginalName(std::string name) {
    const std::string marker = "(Instance)";
    for (auto at = name.find(marker); at != std::string::npos; at = name.find(marker)) {
        name.erase(at, marker.size());
    }
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) {
        name.pop_back();
    }
    return name;
}

}  // namespace

// The renderers must not be null, while empty material slots are allowed and stay empty.
void MaterialReplacer::Replace(const std::vector<Engine::Renderer*>& renderers) {
    for (Engine::Renderer* renderer : renderers) {
        auto materials = renderer->SharedMaterials();
        for (auto& material : materials) {
            if (!material) {
                continue;
            }
            // Keyed by the original's address, so renderers that shared a material go on sharing a
            // single copy, also across calls.
            auto& replacement = replaceLookup_[material.get()];
            if (!replacement) {
                replacement = std::make_shared<Engine::Material>(*material);
                replacement->SetShaderName(replacementShader_);
                replacement->SetName(material->Name() + "_" + replacementShader_);
                // The fade shader blends, so its copy is drawn with the transparent surfaces.
                if (!replacement->IsTransparent()) {
                    replacement->SetRenderQueue(Engine::Material::TransparentQueue);
                }
                // Revert finds the original through the copy's name: "Rock" with the shader "Fade"
                // is stored under "Rock_Fade". Renaming a copy would break that link.
                originalLookup_[replacement->Name()] = material;
            }
            material = replacement;
        }
        // The loop edits a local list, so the renderer takes the new materials only when the list
        // is set back.
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MaterialReplacer::Revert(const std::vector<Engine::Renderer*>& renderers) {
    for (Engine::Renderer* renderer : renderers) {
        auto materials = renderer->SharedMaterials();
        for (auto& material : materials) {
            if (!material) {
                continue;
            }
            const std::string key = TrimmedOriginalName(material->Name());
            if (auto it = originalLookup_.find(key); it != originalLookup_.end()) {
                material = it->second;
            } else {
                // A material without an entry stays in its slot. This is what happens to one that
                // was never replaced, and to all of them once Dispose has emptied the lookups.
                QuorLog::Warning("Couldn't find original material for: " + key);
            }
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MaterialReplacer::Dispose() {
    replaceLookup_.clear();
    originalLookup_.clear();
}

// The parent and local pose are captured here, not in Detach, so construct this while the object
// is still where it should return to.
DetachObject::DetachObject(Engine::Transform& transform)
    : currentTransform_(&transform),
      originalParent_(transform.GetGameObject().Parent()),
      originalPos_(transform.LocalPosition()),
      originalRotation_(transform.LocalRotation()),
      originalScale_(transform.LocalScale()) {}

void DetachObject::Detach() {
    currentTransform_->GetGameObject().SetParent(nullptr, true);
}

void DetachObject::Reattach() {
    currentTransform_->GetGameObject().SetParent(originalParent_, false);
    // Local values are relative to the parent, so they are written after the original parent is
    // back.
    currentTransform_->SetLocalPosition(originalPos_);
    currentTransform_->SetLocalRotation(originalRotation_);
    currentTransform_->SetLocalScale(originalScale_);
}

Billboard::~Billboard() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void Billboard::Init(Engine::Camera* camera,
                     std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
    // Passing null keeps a camera that was set before.
    if (camera) {
        camera_ = camera;
    }
    loopManager_ = std::move(loopManager);
}

void Billboard::Start() {
    if (loopManager_) {
        loopManager_->SubscribeTimeDependant(*this);
    }
}

void Billboard::OnUpdate(float) {
    if (!camera_ || !camera_->HasGameObject()) {
        return;
    }
    auto& t = GetGameObject().GetTransform();
    const glm::vec3 toCamera = camera_->GetGameObject().GetTransform().Position() - t.Position();
    const float distance = glm::length(toCamera);
    // A camera at almost the same position gives no usable direction, and dividing by that tiny
    // distance would be unstable, so a zero vector is passed instead.
    t.SetRotation(Engine::Rotations::LookRotation(distance > 1e-5f ? toCamera / distance : glm::vec3(0.0f)));
}

void Billboard::OnDestroy() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

Rotate::~Rotate() {
    if (updateManager_) {
        updateManager_->Detach(*this);
    }
}

void Rotate::Awake() {
    // Subscribes only if the manager is already set, so it has to be injected before the object
    // wakes.
    if (updateManager_) {
        updateManager_->SubscribeTimeDependant(*this);
    }
}

void Rotate::OnUpdate(float deltaTime) {
    auto& t = GetGameObject().GetTransform();
    const float length = glm::length(axis_);
    // A zero axis has no direction and would divide by zero, so the object then stays still.
    if (length > 0.0f) {
        // Multiplying on the right turns about the object's own axis rather than the parent's. The
        // speed is in degrees per unit of time: 90 with a delta of 0.5 turns 45 degrees.
        t.SetLocalRotation(t.LocalRotation() *
                           glm::angleAxis(glm::radians(speed_ * deltaTime), axis_ / length));
    }
}

void Rotate::OnDestroy() {
    if (updateManager_) {
        updateManager_->Detach(*this);
    }
}

int AnimatorReset::ResetID() {
    static const int id = Engine::Animator::StringToHash("Reset");
    return id;
}

void AnimatorReset::Awake() {
    animator_ = GetGameObject().GetComponent<Engine::Animator>();
    if (animator_) {
        animator_->SetKeepAnimatorStateOnDisable(true);
    }
}

void AnimatorReset::OnEnable() {
    // Does nothing until Awake has found an animator.
    if (animator_) {
        animator_->SetTrigger(ResetID());
    }
}

void SetVertexColor::Start() {
    auto* filter = GetGameObject().GetComponent<Engine::MeshFilter>();
    if (auto mesh = filter ? filter->SharedMesh() : nullptr) {
        // This writes into the shared mesh, so whatever else uses that mesh gets the colour too.
        mesh->SetColors(std::vector<glm::vec4>(mesh->VertexCount(), vertexColor_));
    }
}

void SetChildVertexColor::Start() {
    std::vector<Engine::MeshFilter*> filters;
    GetGameObject().GetComponentsInChildren<Engine::MeshFilter>(filters);
    // Children that share a mesh simply write the same values to it again.
    for (auto* filter : filters) {
        if (auto mesh = filter->SharedMesh()) {
            const std::vector<glm::vec4> colors(mesh->VertexCount(), color_);
            mesh->SetColors(colors);
            // The second UV channel carries the same values as the vertex colours, so the two must
            // be changed together.
            mesh->SetUv1(colors);
            mesh->MarkModified();
        }
    }
}

namespace {

// The hash and value are fixed at creation, so one snapshot can be activated repeatedly and on
// different animators.
class FloatSnapshot final : public IAnimationParameterSnapshot {
public:
    FloatSnapshot(int hash, float value) : parameterHash_(hash), value_(value) {}
    void Activate(Engine::Animator& animator) const override { animator.SetFloat(parameterHash_, value_); }

private:
    int parameterHash_;
    float value_;
};

class IntSnapshot final : public IAnimationParameterSnapshot {
public:
    IntSnapshot(int hash, int value) : parameterHash_(hash), value_(value) {}
    void Activate(Engine::Animator& animator) const override { animator.SetInteger(parameterHash_, value_); }

private:
    int parameterHash_;
    int value_;
};

class BooleanSnapshot final : public IAnimationParameterSnapshot {
public:
    BooleanSnapshot(int hash, bool value) : parameterHash_(hash), value_(value) {}
    void Activate(Engine::Animator& animator) const override { animator.SetBool(parameterHash_, value_); }

private:
    int parameterHash_;
    bool value_;
};

// A trigger carries no value, so activating it just fires the parameter.
class TriggerSnapshot final : public IAnimationParameterSnapshot {
public:
    explicit TriggerSnapshot(int hash) : parameterHash_(hash) {}
    void Activate(Engine::Animator& animator) const override { animator.SetTrigger(parameterHash_); }

private:
    int parameterHash_;
};

}  // namespace

// The authored value is a single float that each type reads its own way: 2.6 becomes the integer
// 3, anything but zero is true, and a trigger ignores it.
std::shared_ptr<IAnimationParameterSnapshot> AnimationParameterSnapshotData::CreateSnapshot() const {
    const int hash = Engine::Animator::StringToHash(name_);
    switch (_type) {
        case AnimatorParameterType::Float:
            return std::make_shared<FloatSnapshot>(hash, value_);
        case AnimatorParameterType::Int:
            return std::make_shared<IntSnapshot>(
                hash, Quor::QuorUtilities::Science::CheckedFloatToInt(std::nearbyint(value_)));
        case AnimatorParameterType::Bool:
            return std::make_shared<BooleanSnapshot>(hash, value_ != 0.0f);
        case AnimatorParameterType::Trigger:
            return std::make_shared<TriggerSnapshot>(hash);
    }
    // Reached only when the field holds a number that matches none of the four types.
    throw std::out_of_range("_type");
}

}  // namespace Quorvel::VisualEffects
