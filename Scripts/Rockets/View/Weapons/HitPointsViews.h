#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Component.h"
#include "mvrp/Model/IModel.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// A weapon's hit-point bar: "_HitPointsNormalized" on its renderers closes on the target value by a
// fraction of the difference each game-time update.
class OffenderHitPointsView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    OffenderHitPointsView(std::vector<Engine::MeshRenderer*> renderers, float effectSmoothing)
        : renderers_(std::move(renderers)), effectSmoothing_(effectSmoothing) {}
    ~OffenderHitPointsView() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
        loopManager_ = std::move(loopManager);
    }

    void SetNormalizedHitPoints(float value);
    // Shows `value` at once (a view taken from its pool for a new weapon).
    void Reset(float value);
    void OnUpdate(float deltaTime) override;
    float Current() const { return current_; }

private:
    std::vector<Engine::MeshRenderer*> renderers_;
    float effectSmoothing_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    float current_ = 1.0f;
    float target_ = 1.0f;
    bool subscribed_ = false;
    Engine::MaterialPropertyBlock block_;
};

// Feeds an offender's "HitPoints" over its table hit points to the hit-point bar of its view.
class HitPointsPresenter final : public Quor::Reactive::IDisposable {
public:
    HitPointsPresenter(Quor::MVRP::Model::IModel& offender, float tableHitPoints,
                       OffenderHitPointsView& view);
    void Dispose() override { feed_.Dispose(); }

private:
    Quor::Reactive::Subscription feed_;
};

}  // namespace Quorvel::Rockets::View
