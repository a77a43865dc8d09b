#pragma once

#include <memory>

#include "UiSystem/Framework/UiTransition.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Engine {
class Component;
}

namespace Quorvel::UiSystem {

// Fades the screen's canvas group (added when the screen has none) from 1 to 0 (fading out)
// or from 0 to 1 over the duration, in real time, so fades go on while the match is paused.
// It reports its end when it starts: an entering screen is usable at once, a leaving one is
// switched off at once while the rest of the fade runs on it.
class FadeTransition final : public UiTransition, public Quor::QuorTime::Update::IUpdateable {
public:
    FadeTransition(float fadeDuration, bool fadeOut) : fadeDuration_(fadeDuration), fadeOut_(fadeOut) {}
    FadeTransition(const FadeTransition&) = delete;
    FadeTransition& operator=(const FadeTransition&) = delete;
    ~FadeTransition() override;

    // The loop it runs on (the default, real-time one).
    void Construct(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager);

    void Transition(Engine::GameObject& target, std::function<void()> callWhenFinished) override;
    void Cancel() override;
    std::shared_ptr<UiTransition> MakeCopy() const override;

    void OnUpdate(float deltaTime) override;

    float FadeDuration() const { return fadeDuration_; }
    bool FadeOut() const { return fadeOut_; }
    bool Running() const { return running_; }

private:
    void SetAlpha(float alpha) const;

    float fadeDuration_;
    bool fadeOut_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager_;
    float timer_ = 0.0f;
    std::weak_ptr<Engine::Component> canvasGroup_;
    float startValue_ = 0.0f;
    float endValue_ = 1.0f;
    float fadeDurationInverted_ = 1.0f;
    bool running_ = false;
};

}  // namespace Quorvel::UiSystem
