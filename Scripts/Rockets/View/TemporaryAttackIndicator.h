#pragma once

#include <memory>

#include "Rockets/View/IAttackIndicator.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// A marker that hides itself when its shown time (game time) is up (the out-of-range marker).
// Showing again before then restarts the wait; Hide hides at once.
class TemporaryAttackIndicator final : public IAttackIndicator, public Quor::QuorTime::Update::IUpdateable {
public:
    TemporaryAttackIndicator(std::shared_ptr<IAttackIndicator> indicator,
                             std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
        : indicator_(std::move(indicator)), loop_(std::move(loop)) {}
    ~TemporaryAttackIndicator() override {
        if (loop_ && waiting_) {
            loop_->UnsubscribeTimeDependant(*this);
        }
    }

    void Show(const glm::vec3& position, float time) override {
        if (!indicator_) {
            return;
        }
        indicator_->Show(position, time);
        remaining_ = time;
        if (!waiting_ && loop_) {
            waiting_ = loop_->SubscribeTimeDependant(*this);
        }
    }
    void Hide() override {
        if (indicator_) {
            indicator_->Hide();
        }
    }
    void OnUpdate(float deltaTime) override {
        remaining_ -= deltaTime;
        if (remaining_ <= 0.0f) {
            waiting_ = false;
            loop_->UnsubscribeTimeDependant(*this);
            indicator_->Hide();
        }
    }
    const std::shared_ptr<IAttackIndicator>& Wrapped() const { return indicator_; }

private:
    std::shared_ptr<IAttackIndicator> indicator_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    float remaining_ = 0.0f;
    bool waiting_ = false;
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
