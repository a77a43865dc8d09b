#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Hotkeys/HotkeyAction.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Scene/Component.h"
#include "engine/UI/ColorBlock.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Engine {
class Input;
}
namespace Quorvel::Engine::Localization {
class LocalizationManager;
}
namespace Quorvel::Engine::UI {
class Button;
class EventSystem;
class Label;
}  // namespace Quorvel::Engine::UI
namespace Quorvel::Game::PersistentData {
class IOptionsContainer;
}
namespace Quorvel::Hotkeys {
class HotkeyConfig;
}

namespace Quorvel::UiImplementation {

// One action's button of the rebinding window: it shows the action's key and, clicked, asks
// the window to wait for a new one.
class HotkeyRebindButton final : public Engine::Component {
public:
    HotkeyRebindButton(Hotkeys::HotkeyAction action, Engine::UI::Button* button, Engine::UI::Label* keyText)
        : action_(action), button_(button), keyText_(keyText) {}

    Hotkeys::HotkeyAction Action() const { return action_; }
    Engine::UI::Label* KeyText() const { return keyText_; }
    void SetKeyText(const std::string& text);
    // The button's colours for each of its states.
    void SetColor(const Engine::UI::ColorBlock& colors);
    Quor::Reactive::Event<HotkeyRebindButton&>& ButtonSelected() { return selected_; }

protected:
    void Awake() override;
    void OnDestroy() override { clicked_ = {}; }

private:
    Hotkeys::HotkeyAction action_;
    Engine::UI::Button* button_;
    Engine::UI::Label* keyText_;
    Quor::Reactive::Event<HotkeyRebindButton&> selected_;
    Quor::Reactive::Subscription clicked_;
};

// The key rebinding window ("KeyRebind"): one button per action shows its key; a clicked button
// waits for the next key, which becomes its action's. A key another action had is taken from
// it, and that action's button shows no key in the error colour. The Deselect key and the left
// mouse button are never taken. Every change, and the reset to the defaults, writes the whole
// "HOTKEYS" text.
class HotkeyRebindWindow final : public UiSystem::WindowControllerBase,
                                 public Quor::QuorTime::Update::IUpdateable,
                                 public IScreenOperations {
public:
    struct Services {
        std::shared_ptr<Hotkeys::HotkeyConfig> Config;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        std::shared_ptr<Game::PersistentData::IOptionsContainer> Options;
        std::shared_ptr<const Engine::Input> Input;
        std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
        std::shared_ptr<Engine::UI::EventSystem> Events;  // may be null
        Engine::UI::ColorBlock NormalColor;
        Engine::UI::ColorBlock ErrorColor;
    };

    HotkeyRebindWindow(std::string pressKeyTerm, Services services, std::vector<HotkeyRebindButton*> buttons)
        : pressKeyLoc_(std::move(pressKeyTerm)),
          services_(std::move(services)),
          buttons_(std::move(buttons)) {}
    ~HotkeyRebindWindow() override;

    void ResetBindings();
    void OnBack() { Close(); }
    const HotkeyRebindButton* CurrentButton() const { return currentButton_; }
    const std::vector<HotkeyRebindButton*>& Buttons() const { return buttons_; }

    void OnUpdate(float deltaTime) override;
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AwakeImpl() override;
    void Start() override;
    void OnEnable() override;
    void OnHide() override;
    void OnDestroyImpl() override;

private:
    void OnButtonSelected(HotkeyRebindButton& button);
    void UpdateRebindButtons();
    void ClearErrors();
    void ClearSelection();
    void ResetCurrentButton(bool clearError);
    void ShowKey(HotkeyRebindButton& button);
    void Store();
    void Subscribe();
    void Unsubscribe();

    std::string pressKeyLoc_;
    Services services_;
    std::vector<HotkeyRebindButton*> buttons_;
    HotkeyRebindButton* currentButton_ = nullptr;
    bool subscribed_ = false;
    std::vector<Quor::Reactive::Subscription> selections_;
};

}  // namespace Quorvel::UiImplementation
