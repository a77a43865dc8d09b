#pragma once

#include <cstdint>
#include <memory>

#include "engine/Pooling/IPoolable.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "time/TimeControl/ITimeManager.h"

namespace Quorvel::VisualEffects {

// Lets an authored part follow the game's time scale: applied when it wakes and at every change,
// so it freezes while the match is paused and runs faster while it is fast-forwarded.
class ComponentTimeAdapter : public Engine::Component {
public:
    ~ComponentTimeAdapter() override;
    void Init(std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> timeManager) {
        timeManager_ = std::move(timeManager);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Setup() = 0;
    virtual void Apply(float timeScale) = 0;

private:
    void Leave();

    std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> timeManager_;
    std::uint64_t handler_ = 0;
};

// The particle system on its object simulates at the time scale.
class ParticlesTime final : public ComponentTimeAdapter {
protected:
    void Setup() override { particles_ = GetGameObject().GetComponent<Engine::ParticleSystem>(); }
    void Apply(float timeScale) override {
        if (particles_) {
            particles_->SetSimulationSpeed(timeScale);
        }
    }

private:
    Engine::ParticleSystem* particles_ = nullptr;
};

// A trail on a pooled view: cleared when the view goes back to its pool, so the view's next use
// draws no streak from where it was.
class PooledTrail final : public Engine::Component, public Engine::Pooling::IPoolable {
public:
    void OnSpawned() override {}
    void OnDespawned() override;

protected:
    void Awake() override { trail_ = GetGameObject().GetComponent<Engine::TrailRenderer>(); }

private:
    Engine::TrailRenderer* trail_ = nullptr;
};

}  // namespace Quorvel::VisualEffects
