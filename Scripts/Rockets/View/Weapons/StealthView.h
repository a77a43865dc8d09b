#pragma once

#include <memory>
#include <vector>

#include "VisualEffects/VisualUtilities.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Component.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// The stealth look of a bomber: Enter fades its body out to a ghost over FadeTime game seconds
// (through the fade shader's copies of its materials), Exit fades it back in and gives it its own
// materials again. A view that goes back to its pool is plain again.
class StealthView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    struct Authored {
        std::vector<Engine::MeshRenderer*> Body;
        float FadeTime = 0.6f;
        // The body's opacity in stealth.
        float StealthAlpha = 0.18f;
    };

    explicit StealthView(Authored authored) : a_(std::move(authored)) {}
    ~StealthView() override;

    void Init(std::shared_ptr<VisualEffects::IMaterialReplacer> replacer,
              std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);

    void Enter();
    void Exit();
    void OnUpdate(float deltaTime) override;

    float Alpha() const { return alpha_; }
    bool InStealth() const { return target_ < 1.0f; }
    // One fade step: from `alpha` towards `target` by `deltaTime` over a fade of `fadeTime`
    // seconds between the stealth opacity and 1; lands on the target.
    static float Step(float alpha, float target, float deltaTime, float fadeTime, float stealthAlpha);

protected:
    void OnDisable() override;

private:
    void Apply();
    void Plain();

    Authored a_;
    std::shared_ptr<VisualEffects::IMaterialReplacer> replacer_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::vector<Engine::Renderer*> renderers_;
    Engine::MaterialPropertyBlock block_;
    float alpha_ = 1.0f;
    float target_ = 1.0f;
    bool replaced_ = false;
    bool subscribed_ = false;
};

}  // namespace Quorvel::Rockets::View
