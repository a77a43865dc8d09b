#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "UiImplementation/RadialUi/RadialUiData.h"
#include "engine/Frame/Routine.h"
#include "engine/Scene/Component.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quor::QuorTime::Coroutines {
class ICoroutineDispatcher;
}
namespace Quor::MVRP::Command {
class ICommand;
}
namespace Quorvel::Engine {
class FrameLoop;
}
namespace Quorvel::Engine::UI {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace Quorvel::Engine::UI
namespace Quorvel::Hotkeys {
class IHotkeyMonitor;
}
namespace Quorvel::GlobeInput {
class UIInput;
}
namespace Quorvel::UITools {
class LocalizedText;
class TextOnACircle;
}  // namespace Quorvel::UITools

namespace Quorvel::UiImplementation::RadialUi {

// One option of the ring: it flies out from the menu's centre to its place, back in when it
// closes, and moves when the ring is laid out again. A click, or its hotkey while it is
// shown, hands its option to the match's UI input.
class RadialUiButton final : public Engine::Component {
public:
    struct Parts {
        Engine::UI::RectTransform* Rect = nullptr;
        Engine::UI::Image* Circle = nullptr;
        Engine::UI::Label* Icon = nullptr;
        UITools::LocalizedText* Text = nullptr;
        UITools::TextOnACircle* TextBender = nullptr;
        Engine::UI::Button* Button = nullptr;
    };
    struct Services {
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Routines;
        std::shared_ptr<Engine::FrameLoop> Frames;
        std::shared_ptr<const RadialButtonAnimationData> Animation;
        std::shared_ptr<Hotkeys::IHotkeyMonitor> Hotkeys;  // may be absent
        std::shared_ptr<GlobeInput::UIInput> Input;        // may be absent
    };

    RadialUiButton(Parts parts, float buttonScale) : parts_(parts), buttonScale_(buttonScale) {}
    ~RadialUiButton() override;

    void Init(Services services);
    void Open(const glm::vec3& desiredPos, const RadialUiButtonData& data, int delay);
    void Close();
    void Reposition(const glm::vec3& desiredPos);
    void OnClick();
    // Stops the running animation where it is.
    void StopAnimation();
    void UnregisterHotkey();

    const std::string& HeldAction() const { return data_.Action; }
    const RadialUiButtonData& Data() const { return data_; }
    glm::vec3 LocalPosition() const;
    bool Animating() const;

    Quor::Reactive::Event<RadialUiButton&>& NotifyAnimationFinished() { return animationFinished_; }
    Quor::Reactive::Event<>& NotifyButtonClicked() { return buttonClicked_; }

protected:
    void OnDestroy() override;

private:
    void SetLocalPosition(const glm::vec3& position);
    Engine::Routine OpenAnimation(glm::vec3 desiredPos, int delay);
    Engine::Routine CloseAnimation();
    // From the present position (re-read while `after` runs) to `to` over `duration`.
    Engine::Routine Move(glm::vec3 to, float duration, std::int64_t after);
    void Run(Engine::Routine routine);

    Parts parts_;
    float buttonScale_;
    Services services_;
    RadialUiButtonData data_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> clickCommand_;
    std::int64_t currentAnimationId_ = 0;
    std::vector<std::int64_t> waitedAnimations_;  // what the running reposition waits for
    bool registered_ = false;
    Quor::Reactive::Event<RadialUiButton&> animationFinished_;
    Quor::Reactive::Event<> buttonClicked_;
    Quor::Reactive::Subscription clicked_;
};

}  // namespace Quorvel::UiImplementation::RadialUi
