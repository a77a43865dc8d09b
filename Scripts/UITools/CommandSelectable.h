#pragma once

#include <memory>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "mvrp/Command/ICommand.h"
#include "reactive/Subscription.h"

namespace Quorvel::UITools {

// How a command control shows whether its command can execute.
enum class StateChangeBehaviour {
    Ignore = 0,
    ToggleInteractivity = 1,
    ToggleObjectActiveState = 2,
    ToggleButtonEnable = 3
};

// Binds the control T (a button or a toggle) on the same object to a command: using the
// control executes the command (when it can execute), and the control shows whether it can.
// Main thread only.
template <class T>
class CommandSelectable : public Engine::Component {
public:
    explicit CommandSelectable(StateChangeBehaviour behaviour = StateChangeBehaviour::ToggleInteractivity,
                               std::weak_ptr<Engine::GameObject> objectToToggle = {})
        : behaviour_(behaviour), objectToToggle_(std::move(objectToToggle)) {}
    ~CommandSelectable() override { Unfollow(); }

    // Follows `command` from now on (no command: shows "cannot execute").
    void Init(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
        Unfollow();
        command_ = std::move(command);
        if (!command_) {
            VisualizeStateChange(false);
            return;
        }
        VisualizeStateChange(command_->CanExecute());
        following_ = command_->SubscribeCanExecuteChanged(
            [this](Quor::MVRP::Command::ICommand& c) { VisualizeStateChange(c.CanExecute()); });
    }
    const std::shared_ptr<Quor::MVRP::Command::ICommand>& Command() const { return command_; }
    T* Selectable() const { return HasGameObject() ? GetGameObject().template GetComponent<T>() : nullptr; }

protected:
    void Awake() override {
        if (auto* control = Selectable()) {
            used_ = Attach(*control);
        }
    }
    void OnDestroy() override {
        Unfollow();
        used_.Dispose();
    }
    // Subscribes the control's use to Execute.
    virtual Quor::Reactive::Subscription Attach(T& control) = 0;
    void Execute() {
        if (command_) {
            command_->Execute();
        }
    }

private:
    void Unfollow() {
        if (command_ && following_ != 0) {
            command_->UnsubscribeCanExecuteChanged(following_);
        }
        following_ = 0;
    }
    void VisualizeStateChange(bool canExecute) {
        switch (behaviour_) {
            case StateChangeBehaviour::ToggleInteractivity:
                if (auto* control = Selectable()) {
                    control->SetInteractable(canExecute);
                }
                break;
            case StateChangeBehaviour::ToggleObjectActiveState:
                if (auto object = objectToToggle_.lock()) {
                    object->SetActive(canExecute);
                }
                break;
            case StateChangeBehaviour::ToggleButtonEnable:
                if (auto* control = Selectable()) {
                    control->SetEnabled(canExecute);
                }
                break;
            case StateChangeBehaviour::Ignore:
                break;
        }
    }

    StateChangeBehaviour behaviour_;
    std::weak_ptr<Engine::GameObject> objectToToggle_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> command_;
    Quor::Reactive::HandlerId following_ = 0;
    Quor::Reactive::Subscription used_;
};

// Executes its command when the button is clicked.
class CommandButton final : public CommandSelectable<Engine::UI::Button> {
public:
    using CommandSelectable::CommandSelectable;

protected:
    Quor::Reactive::Subscription Attach(Engine::UI::Button& button) override {
        return button.Clicked().Subscribe([this] { Execute(); });
    }
};

// Executes its command on every change of the toggle, on and off.
class CommandToggle final : public CommandSelectable<Engine::UI::Toggle> {
public:
    using CommandSelectable::CommandSelectable;

protected:
    Quor::Reactive::Subscription Attach(Engine::UI::Toggle& toggle) override {
        return toggle.ValueChanged().Subscribe([this](bool) { Execute(); });
    }
};

}  // namespace Quorvel::UITools
