/*
 * Maps the id of the window on screen to a hotkey group and pushes that group into the monitor, at
 * construction and again on each change event.
 */
#include "Hotkeys/HotkeyGroupController.h"

#include "reactive/Event.h"

namespace Quorvel::Hotkeys {

HotkeyGroupController::HotkeyGroupController(std::shared_ptr<HotkeyMonitor> monitor,
                                             std::shared_ptr<ICurrentWindow> windows)
    : monitor_(std::move(monitor)), windows_(std::move(windows)) {
    if (windows_) {
        changed_ = windows_->CurrentWindowChanged().Subscribe([this] { Follow(); });
    }
    // The event covers only later changes, so the window already on screen is picked up here.
    Follow();
}

HotkeyGroup HotkeyGroupController::GroupOfWindow(std::string_view windowId) {
    // Ids must match exactly, including case: "game" falls through to None.
    if (windowId == "Game") {
        return HotkeyGroup::Game;
    }
    if (windowId == "Pause") {
        return HotkeyGroup::Pause;
    }
    if (windowId == "Research") {
        return HotkeyGroup::Research;
    }
    if (windowId == "Diplomacy") {
        return HotkeyGroup::Diplomacy;
    }
    return HotkeyGroup::None;
}

void HotkeyGroupController::Follow() {
    if (monitor_) {
        monitor_->SetGroup(windows_ ? GroupOfWindow(windows_->CurrentWindowId()) : HotkeyGroup::None);
    }
}

void HotkeyGroupController::Dispose() {
    changed_ = {};
}

}  // namespace Quorvel::Hotkeys
