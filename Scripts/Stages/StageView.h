#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "GameActions/IActionCallbacksInput.h"
#include "Rockets/View/IViewZombie.h"
#include "Stages/IStageView.h"
#include "VisualEffects/VisualUtilities.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Stages {

// The part of a view that one stage is: its meshes and its exhaust.
class StageElement final : public Engine::Component {
public:
    StageElement(std::vector<Engine::MeshRenderer*> renderers, std::vector<Engine::ParticleSystem*> particles)
        : renderers_(std::move(renderers)), particles_(std::move(particles)) {}
    const std::vector<Engine::MeshRenderer*>& Renderers() const { return renderers_; }
    const std::vector<Engine::ParticleSystem*>& Particles() const { return particles_; }

private:
    std::vector<Engine::MeshRenderer*> renderers_;
    std::vector<Engine::ParticleSystem*> particles_;
};

// One stage that separates at a point of the flight, then falls back toward the globe while it
// fades, and is put back on its view when the view returns to its pool.
class DetachStage final : public Rockets::View::IViewZombie, public Quor::QuorTime::Update::IUpdateable {
public:
    // How fast the fall turns toward straight down, in radians per second.
    static constexpr float FALL_CONVERGENCE = 0.4f;

    struct Authored {
        float TriggerProgress = 0.5f;
        StageElement* Element = nullptr;
        float FadeTime = 1.0f;
        // Over the normalized fade time; the stage's alpha is 1 minus it.
        Engine::AnimationCurve FadeCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
        // How much the fall step grows per second, and the factor on it each update (0 to 1).
        float FallSpeed = 0.02f;
        float FallDamp = 0.98f;
    };

    explicit DetachStage(Authored authored) : a_(std::move(authored)) {}
    ~DetachStage() override;
    DetachStage(const DetachStage&) = delete;
    DetachStage& operator=(const DetachStage&) = delete;

    // Injection: remembers the element's parent and local pose.
    void Init(std::shared_ptr<VisualEffects::IMaterialReplacer> replacer,
              std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);

    float TriggerProgress() const { return a_.TriggerProgress; }
    void Prepare();
    void Execute();
    bool IsDone() const override { return done_; }
    void Unzombify() override;
    void OnUpdate(float deltaTime) override;
    void Dispose();

    bool IsDetached() const { return detached_; }

private:
    std::vector<Engine::Renderer*> Renderers() const;

    Authored a_;
    std::shared_ptr<VisualEffects::IMaterialReplacer> replacer_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::unique_ptr<VisualEffects::DetachObject> detach_;
    float timer_ = 0.0f;
    float fallVelocity_ = 0.0f;
    glm::vec3 fallDirection_{0.0f};
    glm::vec3 downVector_{0.0f};
    bool done_ = true;
    bool detached_ = false;
    bool replaced_ = false;
    bool subscribed_ = false;
    Engine::MaterialPropertyBlock block_;
};

// The stages of a rocket's view, dropped in order as the flight passes their trigger points;
// a lingering part of the view until every dropped stage has faded.
class StageView final : public Engine::Component, public IStageView, public Rockets::View::IViewZombie {
public:
    explicit StageView(std::vector<DetachStage::Authored> stages);
    ~StageView() override;

    void Init(std::shared_ptr<GameActions::IActionCallbacksInput> callbacksInput,
              std::shared_ptr<VisualEffects::IMaterialReplacer> replacer,
              std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);

    void SetupStages(const std::shared_ptr<GameActions::IGameAction>& action) override;
    // Done when every stage that fired in this flight has finished (at once when none fired).
    bool IsDone() const override;
    void Unzombify() override;

    const std::vector<std::unique_ptr<DetachStage>>& StageActions() const { return stages_; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<GameActions::IActionCallbacksInput> callbacksInput_;
    std::vector<std::unique_ptr<DetachStage>> stages_;
    std::vector<DetachStage*> fired_;
    // Ends callbacks of an earlier flight still registered on its action.
    std::shared_ptr<int> flight_;
};

}  // namespace Quorvel::Stages
