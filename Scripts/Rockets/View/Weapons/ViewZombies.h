#pragma once

#include <memory>
#include <vector>

#include "Rockets/View/IViewZombie.h"
#include "VisualEffects/VisualUtilities.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/Component.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// Smoke that outlives its view: at tear-down its particle systems are detached where they are
// and stop emitting; done once none has a live particle. Put back under the view afterwards.
class ParticlesViewZombie final : public Engine::Component,
                                  public IViewZombie,
                                  public ITearDownView,
                                  public Quor::QuorTime::Update::IUpdateable {
public:
    explicit ParticlesViewZombie(std::vector<Engine::ParticleSystem*> particles)
        : particles_(std::move(particles)) {}
    ~ParticlesViewZombie() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
        loopManager_ = std::move(loopManager);
    }

    void TearDown() override;
    bool IsDone() const override { return done_; }
    void Unzombify() override;
    void OnUpdate(float deltaTime) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Leave();

    std::vector<Engine::ParticleSystem*> particles_;
    std::vector<VisualEffects::DetachObject> detached_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    bool done_ = true;
    bool subscribed_ = false;
};

// A trail that outlives its view: at tear-down it stops adding points, detached where it is;
// done once its last point has aged away. Put back under the view (and cleared) afterwards.
class TrailViewZombie final : public Engine::Component, public IViewZombie, public ITearDownView {
public:
    void TearDown() override;
    bool IsDone() const override;
    void Unzombify() override;

protected:
    void Awake() override;

private:
    Engine::TrailRenderer* trail_ = nullptr;
    std::unique_ptr<VisualEffects::DetachObject> detach_;
    bool tornDown_ = false;
};

// A part that lingers a fixed time, in game time or (with noTimeScaling) in real frame time.
class ViewZombieForSeconds final : public Engine::Component,
                                   public IViewZombie,
                                   public ITearDownView,
                                   public Quor::QuorTime::Update::IUpdateable {
public:
    ViewZombieForSeconds(float zombieTime, bool noTimeScaling)
        : zombieTime_(zombieTime), noTimeScaling_(noTimeScaling) {}
    ~ViewZombieForSeconds() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
              std::shared_ptr<Engine::FrameLoop> frames) {
        loopManager_ = std::move(loopManager);
        frames_ = std::move(frames);
    }

    void TearDown() override;
    bool IsDone() const override { return done_; }
    void Unzombify() override;
    void OnUpdate(float deltaTime) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Leave();

    float zombieTime_;
    bool noTimeScaling_;
    float timer_ = 0.0f;
    std::unique_ptr<VisualEffects::DetachObject> detach_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::shared_ptr<Engine::FrameLoop> frames_;
    bool done_ = true;
    bool subscribed_ = false;
};

}  // namespace Quorvel::Rockets::View
