/*
 * Turns window changes into analytics events: the constructor subscribes and reports the current
 * window, later changes arrive through OnWindowChanged, and Dispose ends the subscription.
 */
#include "Analytics/UIWindowAnalytics.h"

#include "Analytics/AnalyticsTables.h"

namespace Quorvel::Analytics {

UIWindowAnalytics::UIWindowAnalytics(std::shared_ptr<UiSystem::UiManager> manager,
                                     std::shared_ptr<IAnalyticsApi> analytics)
    : manager_(std::move(manager)), analytics_(std::move(analytics)) {
    if (!manager_) {
        return;
    }
    following_ = manager_->WindowChanged().Add(
        [this](UiSystem::IWindowController* window) { OnWindowChanged(window); });
    OnWindowChanged(manager_->CurrentWindow());
}

void UIWindowAnalytics::Dispose() {
    // Zero stands for no subscription, so the destructor's Dispose after an explicit one does
    // nothing, as does one without a manager.
    if (manager_ && following_ != 0) {
        manager_->WindowChanged().Remove(following_);
    }
    following_ = 0;
}

void UIWindowAnalytics::OnWindowChanged(UiSystem::IWindowController* window) {
    if (!window || !analytics_) {
        return;
    }
    if (const auto event = WindowEvent(window->Id())) {
        analytics_->TriggerEvent(*event);
    }
}

}  // namespace Quorvel::Analytics
