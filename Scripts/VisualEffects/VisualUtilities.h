#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Animation/Animator.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::VisualEffects {

// Swaps the materials of renderers for copies drawn by one replacement shader (the fade of the
// rocket views), one copy per source material shared by every caller, and back.
class IMaterialReplacer {
public:
    virtual ~IMaterialReplacer() = default;
    virtual void Replace(const std::vector<Engine::Renderer*>& renderers) = 0;
    virtual void Revert(const std::vector<Engine::Renderer*>& renderers) = 0;
};

class MaterialReplacer final : public IMaterialReplacer, public Quor::Reactive::IDisposable {
public:
    explicit MaterialReplacer(std::string replacementShader)
        : replacementShader_(std::move(replacementShader)) {}

    void Replace(const std::vector<Engine::Renderer*>& renderers) override;
    // A material that is no replacement is left and logged as a warning.
    void Revert(const std::vector<Engine::Renderer*>& renderers) override;
    // Forgets every replacement copy.
    void Dispose() override;

private:
    std::string replacementShader_;
    std::map<const Engine::Material*, std::shared_ptr<Engine::Material>> replaceLookup_;
    std::unordered_map<std::string, std::shared_ptr<Engine::Material>> originalLookup_;
};

// Takes an object out of its parent keeping its world pose, and puts it back in its recorded pose.
class DetachObject {
public:
    explicit DetachObject(Engine::Transform& transform);
    void Detach();
    void Reattach();

private:
    Engine::Transform* currentTransform_;
    Engine::GameObject* originalParent_;
    glm::vec3 originalPos_;
    glm::quat originalRotation_;
    glm::vec3 originalScale_;
};

// An authored list of mesh renderers.
class RenderersCache final : public Engine::Component {
public:
    explicit RenderersCache(std::vector<Engine::MeshRenderer*> renderers)
        : renderers_(std::move(renderers)) {}
    const std::vector<Engine::MeshRenderer*>& Renderers() const { return renderers_; }

private:
    std::vector<Engine::MeshRenderer*> renderers_;
};

// Turns its forward axis to the camera every game-time frame.
class Billboard final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    ~Billboard() override;
    void Init(Engine::Camera* camera, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);
    void OnUpdate(float deltaTime) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Camera* camera_ = nullptr;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
};

// Spins about an axis of its own space at a speed in degrees per game second.
class Rotate final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    Rotate(float speed, glm::vec3 axis) : speed_(speed), axis_(axis) {}
    ~Rotate() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager) {
        updateManager_ = std::move(updateManager);
    }
    void OnUpdate(float deltaTime) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float speed_;
    glm::vec3 axis_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager_;
};

// Keeps its animator's state while disabled and triggers "Reset" on each enable.
class AnimatorReset final : public Engine::Component {
public:
    static int ResetID();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Animator* animator_ = nullptr;
};

// Colours every vertex of its (shared) mesh once it starts.
class SetVertexColor final : public Engine::Component {
public:
    explicit SetVertexColor(glm::vec4 color) : vertexColor_(color) {}

protected:
    void Start() override;

private:
    glm::vec4 vertexColor_;
};

// Colours every vertex of the meshes on its object and active children, day and night alike
// (the vertex colours and texture channel 1), once it starts.
class SetChildVertexColor final : public Engine::Component {
public:
    explicit SetChildVertexColor(glm::vec4 color) : color_(color) {}

protected:
    void Start() override;

private:
    glm::vec4 color_;
};

// An authored animator parameter value that views apply to their animator.
class IAnimationParameterSnapshot {
public:
    virtual ~IAnimationParameterSnapshot() = default;
    virtual void Activate(Engine::Animator& animator) const = 0;
};

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimationParameterSnapshotData {
    std::string name_;
    AnimatorParameterType _type = AnimatorParameterType::Float;
    float value_ = 0.0f;

    // Int values round to the nearest integer, halves to even; any other type than the four
    // throws std::out_of_range.
    std::shared_ptr<IAnimationParameterSnapshot> CreateSnapshot() const;
};

}  // namespace Quorvel::VisualEffects
