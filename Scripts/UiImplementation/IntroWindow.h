#pragma once

#include <memory>
#include <string>

#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Input/Input.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::UiImplementation {

// The opening screen ("Intro"), shown once per run when the menu first starts: a click (its
// button or anywhere), a finished touch or the end of its animation (one play of
// `animationTime` seconds of real time; none when 0) leads on to the next window (or, while none
// is authored, closes it).
class IntroWindow final : public UiSystem::WindowControllerBase,
                          public Quor::QuorTime::Update::IUpdateable,
                          public IScreenOperations {
public:
    IntroWindow(std::string nextWindow, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                std::shared_ptr<const Engine::Input> input, float animationTime = 0.0f)
        : nextWindow_(std::move(nextWindow)),
          loopManager_(std::move(loopManager)),
          input_(std::move(input)),
          animationTime_(animationTime) {}
    ~IntroWindow() override;

    bool IntroPlayed() const { return introPlayed_; }
    // Leads on to the next window.
    void Continue();

    void OnUpdate(float deltaTime) override;
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    // Hidden (a match started over it), it listens no more: it has been seen.
    void OnHide() override;

private:
    std::string nextWindow_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::shared_ptr<const Engine::Input> input_;
    float animationTime_;
    float played_ = 0.0f;
    bool introPlayed_ = false;
    bool playing_ = false;
    Quor::Reactive::Subscription entered_;
};

// A window without behaviour of its own: authored content that needs only showing and hiding.
class PlaceholderWindow final : public UiSystem::WindowControllerBase, public IScreenOperations {
public:
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;
};

}  // namespace Quorvel::UiImplementation
