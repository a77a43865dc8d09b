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

void MaterialReplacer::Replace(const std::vector<Engine::Renderer*>& renderers) {
    for (Engine::Renderer* renderer : renderers) {
        auto materials = renderer->SharedMaterials();
        for (auto& material : materials) {
            if (!material) {
                continue;
            }
            auto& replacement = _replaceLookup[material.get()];
            if (!replacement) {
                replacement = std::make_shared<Engine::Material>(*material);
                replacement->SetShaderName(_replacementShader);
                replacement->SetName(material->Name() + "_" + _replacementShader);
                _originalLookup[replacement->Name()] = material;
            }
            material = replacement;
        }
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
            if (auto it = _originalLookup.find(key); it != _originalLookup.end()) {
                material = it->second;
            } else {
                QuorLog::Warning("Couldn't find original material for: " + key);
            }
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void MaterialReplacer::Dispose() {
    _replaceLookup.clear();
    _originalLookup.clear();
}

DetachObject::DetachObject(Engine::Transform& transform)
    : _currentTransform(&transform), _originalParent(transform.GetGameObject().Parent()),
      _originalPos(transform.LocalPosition()), _originalRotation(transform.LocalRotation()),
      _originalScale(transform.LocalScale()) {}

void DetachObject::Detach() { _currentTransform->GetGameObject().SetParent(nullptr, true); }

void DetachObject::Reattach() {
    _currentTransform->GetGameObject().SetParent(_originalParent, false);
    _currentTransform->SetLocalPosition(_originalPos);
    _currentTransform->SetLocalRotation(_originalRotation);
    _currentTransform->SetLocalScale(_originalScale);
}

Billboard::~Billboard() {
    if (_loopManager) {
        _loopManager->Detach(*this);
    }
}

void Billboard::Init(Engine::Camera* camera, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
    if (camera) {
        _camera = camera;
    }
    _loopManager = std::move(loopManager);
}

void Billboard::Start() {
    if (_loopManager) {
        _loopManager->SubscribeTimeDependant(*this);
    }
}

void Billboard::OnUpdate(float) {
    if (!_camera || !_camera->HasGameObject()) {
        return;
    }
    auto& t = GetGameObject().GetTransform();
    const glm::vec3 toCamera = _camera->GetGameObject().GetTransform().Position() - t.Position();
    const float distance = glm::length(toCamera);
    t.SetRotation(Engine::Rotations::LookRotation(distance > 1e-5f ? toCamera / distance : glm::vec3(0.0f)));
}

void Billboard::OnDestroy() {
    if (_loopManager) {
        _loopManager->Detach(*this);
    }
}

Rotate::~Rotate() {
    if (_updateManager) {
        _updateManager->Detach(*this);
    }
}

void Rotate::Awake() {
    if (_updateManager) {
        _updateManager->SubscribeTimeDependant(*this);
    }
}

void Rotate::OnUpdate(float deltaTime) {
    auto& t = GetGameObject().GetTransform();
    const float length = glm::length(_axis);
    if (length > 0.0f) {
        t.SetLocalRotation(t.LocalRotation() * glm::angleAxis(glm::radians(_speed * deltaTime), _axis / length));
    }
}

void Rotate::OnDestroy() {
    if (_updateManager) {
        _updateManager->Detach(*this);
    }
}

int AnimatorReset::ResetID() {
    static const int id = Engine::Animator::StringToHash("Reset");
    return id;
}

void AnimatorReset::Awake() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    if (_animator) {
        _animator->SetKeepAnimatorStateOnDisable(true);
    }
}

void AnimatorReset::OnEnable() {
    if (_animator) {
        _animator->SetTrigger(ResetID());
    }
}

void SetVertexColor::Start() {
    auto* filter = GetGameObject().GetComponent<Engine::MeshFilter>();
    if (auto mesh = filter ? filter->SharedMesh() : nullptr) {
        mesh->SetColors(std::vector<glm::vec4>(mesh->VertexCount(), _vertexColor));
    }
}

void SetChildVertexColor::Start() {
    std::vector<Engine::MeshFilter*> filters;
    GetGameObject().GetComponentsInChildren<Engine::MeshFilter>(filters);
    for (auto* filter : filters) {
        if (auto mesh = filter->SharedMesh()) {
            const std::vector<glm::vec4> colors(mesh->VertexCount(), _color);
            mesh->SetColors(colors);
            mesh->SetUv1(colors);
            mesh->MarkModified();
        }
    }
}

namespace {

class FloatSnapshot final : public IAnimationParameterSnapshot {
public:
    FloatSnapshot(int hash, float value) : _parameterHash(hash), _value(value) {}
    void Activate(Engine::Animator& animator) const override { animator.SetFloat(_parameterHash, _value); }

private:
    int _parameterHash;
    float _value;
};

class IntSnapshot final : public IAnimationParameterSnapshot {
public:
    IntSnapshot(int hash, int value) : _parameterHash(hash), _value(value) {}
    void Activate(Engine::Animator& animator) const override { animator.SetInteger(_parameterHash, _value); }

private:
    int _parameterHash;
    int _value;
};

class BooleanSnapshot final : public IAnimationParameterSnapshot {
public:
    BooleanSnapshot(int hash, bool value) : _parameterHash(hash), _value(value) {}
    void Activate(Engine::Animator& animator) const override { animator.SetBool(_parameterHash, _value); }

private:
    int _parameterHash;
    bool _value;
};

class TriggerSnapshot final : public IAnimationParameterSnapshot {
public:
    explicit TriggerSnapshot(int hash) : _parameterHash(hash) {}
    void Activate(Engine::Animator& animator) const override { animator.SetTrigger(_parameterHash); }

private:
    int _parameterHash;
};

}  // namespace

std::shared_ptr<IAnimationParameterSnapshot> AnimationParameterSnapshotData::CreateSnapshot() const {
    const int hash = Engine::Animator::StringToHash(_name);
    switch (_type) {
        case AnimatorParameterType::Float:
            return std::make_shared<FloatSnapshot>(hash, _value);
        case AnimatorParameterType::Int:
            return std::make_shared<IntSnapshot>(hash, Quor::QuorUtilities::Science::CheckedFloatToInt(std::nearbyint(_value)));
        case AnimatorParameterType::Bool:
            return std::make_shared<BooleanSnapshot>(hash, _value != 0.0f);
        case AnimatorParameterType::Trigger:
            return std::make_shared<TriggerSnapshot>(hash);
    }
    throw std::out_of_range("_type");
}

}  // namespace Quorvel::VisualEffects
