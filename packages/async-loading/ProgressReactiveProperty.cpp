/*
 * Merges the progress streams of several items into one average. Each item's callback updates its
 * own slot, and the sum goes out through OnNext, which also decides when the stream is complete.
 */
#include "async-loading/ProgressReactiveProperty.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel::AsyncLoading {

namespace {
bool ReachedOne(float value) {
    if (value > 1.0f) {
        return true;
    }
    // For values from 0 to 1 the tolerance is 1e-6, which absorbs rounding in the sum: 0.9999995
    // counts as one, 0.99999 does not.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(value), 1.0f), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(1.0f - value) < tolerance;
}
}  // namespace

ProgressReactiveProperty::ProgressReactiveProperty(
    const std::vector<std::shared_ptr<IAsyncInitializable>>& initializables)
    : latest_(initializables.size(), 0.0f),
      reported_(initializables.size(), false),
      progressMultiplier_(initializables.empty() ? 0.0f : 1.0f / static_cast<float>(initializables.size())) {
    if (initializables.empty()) {
        OnNext(1.0f);
        return;
    }
    subscriptions_.reserve(initializables.size());
    for (std::size_t i = 0; i < initializables.size(); ++i) {
        // Completion of an item's stream is ignored.
        subscriptions_.push_back(
            initializables[i]->Progress().Subscribe([this, i](const float& p) { OnItemProgress(i, p); }));
    }
}

void ProgressReactiveProperty::OnItemProgress(std::size_t index, float progress) {
    latest_[index] = progress;
    if (!reported_[index]) {
        reported_[index] = true;
        ++reportedCount_;
    }
    // Holds back partial averages while the constructor is still subscribing, as items report
    // their current value at once.
    if (reportedCount_ < latest_.size()) {
        return;
    }
    // Four items at 1, 1, 0.5 and 0 give 0.625.
    float sum = 0.0f;
    for (float item : latest_) {
        sum += item * progressMultiplier_;
    }
    OnNext(sum);
}

void ProgressReactiveProperty::OnNext(float value) {
    // Stored before emitting, so a subscriber that joins during the emission starts from the new
    // value.
    value_ = value;
    subject_.OnNext(value);
    if (ReachedOne(value)) {
        subject_.OnCompleted();
    }
}

void ProgressReactiveProperty::Dispose() {
    for (auto& subscription : subscriptions_) {
        subscription.Dispose();
    }
}

}  // namespace Quorvel::AsyncLoading
