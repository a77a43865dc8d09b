#pragma once

#include <memory>

#include "Game/TimeManipulation/FastForwardToggleCommand.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "UiSystem/IGameWindow.h"
#include "di/IInitializable.h"

namespace Quorvel::Game {

// Gives the game window its fast-forward toggle, which the FastForward key of the Game group
// runs too.
class GameWindowSetup final : public Quor::DI::IInitializable {
public:
    // The window and the hotkey monitor may be missing (a match without a user interface).
    GameWindowSetup(std::shared_ptr<TimeManipulation::FastForwardToggleCommand::Factory> factory,
                    std::shared_ptr<UiSystem::IGameWindow> window,
                    std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeys)
        : factory_(std::move(factory)), window_(std::move(window)), hotkeys_(std::move(hotkeys)) {}

    void Initialize() override {
        auto command = factory_->Create();
        if (window_) {
            window_->SetFastForwardCommand(command);
        }
        if (hotkeys_) {
            hotkeys_->RegisterCommand(Hotkeys::HotkeyAction::FastForward, Hotkeys::HotkeyGroup::Game,
                                      command);
        }
    }

private:
    std::shared_ptr<TimeManipulation::FastForwardToggleCommand::Factory> factory_;
    std::shared_ptr<UiSystem::IGameWindow> window_;
    std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeys_;
};

}  // namespace Quorvel::Game
