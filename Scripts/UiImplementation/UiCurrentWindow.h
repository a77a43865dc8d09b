/*
 * Turns the screen manager's window changes into a plain event and answers which window is current
 * by its id. Id and event both rest on one shared manager; without a manager the id stays empty
 * and the event is never raised from here.
 */
#pragma once

#include <memory>
#include <string>

#include "Hotkeys/ICurrentWindow.h"
#include "UiSystem/Framework/UiManager.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::UiImplementation {

// The screen manager's current window as the hotkey groups follow it.
class UiCurrentWindow final : public Hotkeys::ICurrentWindow {
public:
    explicit UiCurrentWindow(std::shared_ptr<UiSystem::UiManager> manager) : manager_(std::move(manager)) {
        if (manager_) {
            changed_ =
                manager_->WindowChanged().Subscribe([this](UiSystem::IWindowController*) { event_.Raise(); });
        }
    }

    std::string CurrentWindowId() const override {
        const auto* window = manager_ ? manager_->CurrentWindow() : nullptr;
        return window ? window->Id() : std::string();
    }
    Quor::Reactive::Event<>& CurrentWindowChanged() override { return event_; }

private:
    std::shared_ptr<UiSystem::UiManager> manager_;
    Quor::Reactive::Event<> event_;
    // Declared after event_ so that it is destroyed first: its handler raises event_ through this.
    Quor::Reactive::Subscription changed_;
};

}  // namespace Quorvel::UiImplementation
