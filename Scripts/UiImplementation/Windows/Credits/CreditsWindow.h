#pragma once

#include <deque>
#include <memory>

#include <glm/vec2.hpp>

#include "UiImplementation/ScreenOperations.h"
#include "UiImplementation/Windows/Credits/CreditsContent.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Input/Input.h"
#include "engine/Pooling/IPoolable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Quorvel::Engine::UI

namespace Quorvel::UiImplementation::Credits {

class CreditsScrollBehaviour;

// The credits ("Credits"): lines of text set round a wheel, each turned by its format's angle
// from the one before; scrolling the window's scroll view turns the wheel, so lines roll in on
// one side and out on the other. Only lines whose angle lies inside the visibility band exist,
// taken from a pool and given back as they leave. The wheel is drawn without rotating text:
// a line at angle a sits on the wheel's rim, upright, `radius` from the wheel's centre.
class CreditsWindow final : public UiSystem::WindowControllerBase, public IScreenOperations {
public:
    struct Settings {
        glm::vec2 TextVisibilityRange{40.0f, 140.0f};
        float StartingAngle = 50.0f;
        float Radius = 600.0f;
    };
    CreditsWindow(Settings settings, std::weak_ptr<Engine::UI::ScrollRect> scrollRect,
                  std::weak_ptr<Engine::UI::RectTransform> textsParent)
        : settings_(settings), scrollRect_(std::move(scrollRect)), textsParent_(std::move(textsParent)) {}
    ~CreditsWindow() override;

    void Init(std::shared_ptr<const CreditsContentProxy> proxy,
              std::shared_ptr<Engine::Pooling::IMemoryPoolOf<CreditsText>> pool);

    // The wheel angle of a line in existence (degrees, 0..360; an unturned line is at 90).
    float ElementAngle(std::size_t index) const;
    const std::deque<CreditsText*>& UsedTexts() const { return usedTexts_; }
    int BottomId() const { return bottomId_; }
    int TopId() const { return topId_; }
    float TotalAngle() const { return totalAngle_; }
    float WheelAngle() const { return wheelAngle_; }
    // The automatic turning, owned with the window.
    void SetScrollBehaviour(std::unique_ptr<CreditsScrollBehaviour> behaviour);
    CreditsScrollBehaviour* ScrollBehaviour() const { return behaviour_.get(); }

    void OnScroll(glm::vec2 position);
    void SetupCredits();
    void ClearCredits();

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override {
        return InvokeWindowOperation(*this, operation, argument);
    }

protected:
    void OnDestroyImpl() override;

private:
    float AngleOf(const CreditsText& text) const;
    CreditsText* Take(const CreditsEntry& entry);
    void Give(CreditsText* text);
    void AddElementAtBottom(const CreditsEntry& entry);
    void AddElementAtTop(const CreditsEntry& entry);
    void SpawnBottomRemoveTop();
    void SpawnTopRemoveBottom();
    void Place();
    float AdditionalAngle(const CreditsEntry& entry) const;

    Settings settings_;
    std::weak_ptr<Engine::UI::ScrollRect> scrollRect_;
    std::weak_ptr<Engine::UI::RectTransform> textsParent_;
    std::shared_ptr<const CreditsContentProxy> proxy_;
    std::shared_ptr<Engine::Pooling::IMemoryPoolOf<CreditsText>> pool_;
    std::deque<CreditsText*> usedTexts_;
    int bottomId_ = 0;
    int topId_ = 0;
    float lastYPos_ = 0.0f;
    int entriesCount_ = 0;
    float totalAngle_ = 0.0f;
    float wheelAngle_ = 0.0f;
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::Subscription exited_;
    Quor::Reactive::Subscription scrolled_;
    std::unique_ptr<CreditsScrollBehaviour> behaviour_;
};

// Turns the credits by themselves when nobody touches anything: after a delay, easing up to a
// speed at which the whole list passes in `TimePerElement` seconds per entry.
class CreditsScrollBehaviour final : public Quor::QuorTime::Update::IUpdateable {
public:
    struct Settings {
        float DelayAfterInteraction = 2.0f;
        float TimePerElement = 1.0f;
        Engine::AnimationCurve RampUpCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
        float RampUpTime = 1.0f;
    };
    CreditsScrollBehaviour(Settings settings, std::weak_ptr<Engine::UI::ScrollRect> scrollRect,
                           std::shared_ptr<const Engine::Input> input);
    ~CreditsScrollBehaviour() override;

    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
              std::shared_ptr<const CreditsContentProxy> content, CreditsWindow& window);
    // Normalized scroll units per second (0 for credits without entries).
    float ScrollTime() const { return scrollTime_; }
    void OnUpdate(float deltaTime) override;

private:
    Settings settings_;
    std::weak_ptr<Engine::UI::ScrollRect> scrollRect_;
    std::shared_ptr<const Engine::Input> input_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    float scrollTime_ = 0.0f;
    float delayTimer_ = 0.0f;
    float rampUpTimer_ = 0.0f;
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::Subscription exited_;
};

}  // namespace Quorvel::UiImplementation::Credits
