#pragma once

#include <cstdint>
#include <memory>

#include "Rockets/View/IAttackIndicator.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Rockets::View {

// A marker that hides itself when its shown time is up (the out-of-range marker). Showing
// again before then restarts the wait; Hide hides at once.
class TemporaryAttackIndicator final : public IAttackIndicator {
public:
    TemporaryAttackIndicator(std::shared_ptr<IAttackIndicator> indicator,
                             std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines)
        : indicator_(std::move(indicator)), routines_(std::move(routines)) {}
    ~TemporaryAttackIndicator() override {
        if (routines_ && hideJob_ != 0) {
            routines_->Stop(hideJob_);
        }
    }

    void Show(const glm::vec3& position, float time) override {
        if (!indicator_) {
            return;
        }
        indicator_->Show(position, time);
        if (!routines_) {
            return;
        }
        if (hideJob_ != 0) {
            routines_->Stop(hideJob_);
        }
        hideJob_ = routines_->Run(HideAfter(indicator_, time));
    }
    void Hide() override {
        if (indicator_) {
            indicator_->Hide();
        }
    }

    const std::shared_ptr<IAttackIndicator>& Wrapped() const { return indicator_; }

private:
    static Engine::Routine HideAfter(std::shared_ptr<IAttackIndicator> indicator, float time) {
        co_yield Engine::WaitForSeconds{time};
        indicator->Hide();
    }

    std::shared_ptr<IAttackIndicator> indicator_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines_;
    std::int64_t hideJob_ = 0;
};

// A marker that only keeps where it is shown: what a match without the markers' scene
// objects aims with (the headless game, tests).
class UnseenAttackIndicator final : public IAttackIndicator {
public:
    void Show(const glm::vec3& position, float time) override {
        shown_ = true;
        position_ = position;
        time_ = time;
    }
    void Hide() override { shown_ = false; }

    bool Shown() const { return shown_; }
    const glm::vec3& Position() const { return position_; }
    float Time() const { return time_; }

private:
    bool shown_ = false;
    glm::vec3 position_{0.0f};
    float time_ = 0.0f;
};

}  // namespace Quorvel::Rockets::View
