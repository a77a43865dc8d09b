/*
 * Runs a weapon's hit-point bar. The presenter turns each hit-point value into a fraction of the
 * full amount and hands it to the view as a target; the view joins the loop while its shown value
 * differs and leaves once the two meet.
 */
#include "Rockets/View/Weapons/HitPointsViews.h"

#include <algorithm>

#include "VisualEffects/ShaderIDs.h"

namespace Quorvel::Rockets::View {

OffenderHitPointsView::~OffenderHitPointsView() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void OffenderHitPointsView::SetNormalizedHitPoints(float value) {
    target_ = value;
    if (current_ != target_ && loopManager_ && !subscribed_) {
        subscribed_ = loopManager_->SubscribeTimeDependant(*this);
    }
}

// A subscription left from before ends itself: the next update finds both values equal.
void OffenderHitPointsView::Reset(float value) {
    current_ = target_ = value;
    block_.SetFloat(VisualEffects::ShaderIDs::HitPointsNormalized(), current_);
    for (auto* renderer : renderers_) {
        renderer->SetPropertyBlock(block_);
    }
}

void OffenderHitPointsView::OnUpdate(float) {
    // With smoothing 0.15, a bar at 1.0 aimed at 0.5 goes to 0.925, then to about 0.861.
    current_ += (target_ - current_) * std::clamp(effectSmoothing_, 0.0f, 1.0f);
    block_.SetFloat(VisualEffects::ShaderIDs::HitPointsNormalized(), current_);
    if (current_ == target_ && subscribed_) {
        loopManager_->UnsubscribeTimeDependant(*this);
        subscribed_ = false;
    }
    for (auto* renderer : renderers_) {
        renderer->SetPropertyBlock(block_);
    }
}

HitPointsPresenter::HitPointsPresenter(Quor::MVRP::Model::IModel& offender, float tableHitPoints,
                                       OffenderHitPointsView& view) {
    const float full = tableHitPoints > 0.0f ? tableHitPoints : 1.0f;
    std::weak_ptr<Engine::Component> handle = view.weak_from_this();
    OffenderHitPointsView* bar = &view;
    feed_ = offender.GetProperty<float>("HitPoints").Subscribe([handle, bar, full](const float& hitPoints) {
        // The raw pointer is touched just while the component lives.
        if (!handle.expired()) {
            bar->SetNormalizedHitPoints(hitPoints / full);
        }
    });
}

}  // namespace Quorvel::Rockets::View
