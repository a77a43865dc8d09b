/*
 * Lets the player give an action a new key by clicking its button and pressing the key. A click
 * makes the button current and joins the update loop; OnUpdate then polls for a key, resolves a
 * clash with another action, rebinds, saves and leaves the loop. The current button and the
 * subscribed flag together hold the waiting state, and ResetCurrentButton ends it on success,
 * cancel, reset or hide.
 */
#include "UiImplementation/HotkeyRebindWindow.h"

#include <nlohmann/json.hpp>

#include "Hotkeys/HotkeyConfig.h"
#include "PersistentData/IOptionsContainer.h"
#include "engine-utilities/KeyUtilities.h"
#include "engine/Input/KeyCodeNames.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Label.h"

namespace Quorvel::UiImplementation {

using Engine::KeyCode;
using Hotkeys::HotkeyAction;

void HotkeyRebindButton::Awake() {
    if (button_) {
        // The handler captures this, so OnDestroy drops the subscription.
        clicked_ = button_->Clicked().Subscribe([this] { selected_.Raise(*this); });
    }
}

void HotkeyRebindButton::SetKeyText(const std::string& text) {
    if (keyText_) {
        keyText_->SetText(text);
    }
}

void HotkeyRebindButton::SetColor(const Engine::UI::ColorBlock& colors) {
    if (button_) {
        button_->SetColors(colors);
    }
}

HotkeyRebindWindow::~HotkeyRebindWindow() {
    // The loop is shared and knows this window by reference, so the window detaches before its
    // memory goes.
    if (services_.Loop) {
        services_.Loop->Detach(*this);
    }
}

void HotkeyRebindWindow::AwakeImpl() {
    // The saved text overrides the defaults action by action.
    if (services_.Config && services_.Options) {
        services_.Config->Deserialize(services_.Options->Hotkeys());
    }
}

void HotkeyRebindWindow::Start() {
    for (auto* button : buttons_) {
        // Each subscription is stored because its handler captures this; OnDestroyImpl clears them
        // together.
        selections_.push_back(
            button->ButtonSelected().Subscribe([this](HotkeyRebindButton& b) { OnButtonSelected(b); }));
    }
    UpdateRebindButtons();
}

void HotkeyRebindWindow::OnEnable() {
    UpdateRebindButtons();
}

void HotkeyRebindWindow::OnHide() {
    ResetCurrentButton(true);
    Unsubscribe();
}

void HotkeyRebindWindow::OnDestroyImpl() {
    selections_.clear();
    Unsubscribe();
}

bool HotkeyRebindWindow::Invoke(const std::string& operation, const nlohmann::json&) {
    if (operation == "ResetBindings") {
        ResetBindings();
        return true;
    }
    if (operation == "OnBack") {
        OnBack();
        return true;
    }
    return false;
}

void HotkeyRebindWindow::ShowKey(HotkeyRebindButton& button) {
    const KeyCode key =
        services_.Config ? services_.Config->GetBindingForAction(button.Action()) : KeyCode::None;
    const auto name = Engine::KeyCodeName(key);
    // A key code without a name is shown as None.
    button.SetKeyText(name.empty() ? "None" : std::string(name));
}

void HotkeyRebindWindow::UpdateRebindButtons() {
    for (auto* button : buttons_) {
        ShowKey(*button);
    }
    ClearErrors();
}

void HotkeyRebindWindow::ClearErrors() {
    for (auto* button : buttons_) {
        button->SetColor(services_.NormalColor);
    }
}

void HotkeyRebindWindow::ClearSelection() {
    if (services_.Events) {
        services_.Events->SetSelected(nullptr);
    }
}

void HotkeyRebindWindow::OnButtonSelected(HotkeyRebindButton& button) {
    ClearSelection();
    // A second click on the waiting button cancels the wait and brings its bound key back.
    if (&button == currentButton_) {
        ResetCurrentButton(true);
        return;
    }
    // Without this, the button that was waiting before would keep showing the prompt.
    if (currentButton_) {
        ShowKey(*currentButton_);
    }
    currentButton_ = &button;
    button.SetKeyText(services_.Localization ? services_.Localization->GetTranslation(pressKeyLoc_)
                                             : pressKeyLoc_);
    Subscribe();
}

void HotkeyRebindWindow::OnUpdate(float) {
    if (!currentButton_ || !services_.Config || !services_.Input) {
        return;
    }
    auto& config = *services_.Config;
    const KeyCode key = InputUtilities::KeyUtilities::GetCurrentKey(*services_.Input);
    // An ignored key does not end the wait; polling goes on at the next update.
    if (key == KeyCode::None || key == KeyCode::Mouse0 ||
        key == config.GetBindingForAction(HotkeyAction::Deselect)) {
        return;
    }
    const HotkeyAction action = currentButton_->Action();
    // An action's own key is no duplicate. With A on Q and B on E, pressing E for A takes it from
    // B, while pressing Q for A just binds it again.
    const bool duplicate = config.ContainsKey(key) && key != config.GetBindingForAction(action);
    if (duplicate) {
        HotkeyRebindButton* other = nullptr;
        // The owner has to be found before its binding is cleared, since afterwards no action
        // would match the key. It stays null when the owning action has no button here.
        for (auto* button : buttons_) {
            if (config.GetBindingForAction(button->Action()) == key) {
                other = button;
                break;
            }
        }
        ClearErrors();
        config.ClearBindingForKey(key);
        UpdateRebindButtons();
        // The colour is set after UpdateRebindButtons, which ends by giving every button the
        // normal colour.
        if (other) {
            other->SetColor(services_.ErrorColor);
        }
    }
    config.RebindAction(action, key);
    Store();
    // After a clash the errors are kept, or the colour just set on the other button would be lost.
    ResetCurrentButton(!duplicate);
    Unsubscribe();
}

void HotkeyRebindWindow::ResetCurrentButton(bool clearError) {
    if (currentButton_) {
        ShowKey(*currentButton_);
    }
    currentButton_ = nullptr;
    ClearSelection();
    Unsubscribe();
    if (clearError) {
        ClearErrors();
    }
}

void HotkeyRebindWindow::ResetBindings() {
    if (services_.Config) {
        services_.Config->ResetBinds();
    }
    ResetCurrentButton(true);
    UpdateRebindButtons();
    Store();
}

void HotkeyRebindWindow::Store() {
    if (services_.Config && services_.Options) {
        services_.Options->SetHotkeys(services_.Config->Serialize());
    }
}

void HotkeyRebindWindow::Subscribe() {
    // Moving from one waiting button to another gets here while already subscribed; the flag
    // prevents a second subscription.
    if (!subscribed_ && services_.Loop) {
        subscribed_ = true;
        services_.Loop->Subscribe(*this);
    }
}

void HotkeyRebindWindow::Unsubscribe() {
    if (subscribed_ && services_.Loop) {
        subscribed_ = false;
        services_.Loop->Unsubscribe(*this);
    }
}

}  // namespace Quorvel::UiImplementation
