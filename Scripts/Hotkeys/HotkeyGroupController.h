#pragma once

#include <memory>
#include <string_view>

#include "Hotkeys/HotkeyMonitor.h"
#include "Hotkeys/ICurrentWindow.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Hotkeys {

// Keeps the monitor's group on the window that is on screen: "Game", "Pause", "Research" and
// "Diplomacy" have their groups, any other window (or none) the group None.
class HotkeyGroupController final : public Quor::Reactive::IDisposable {
public:
    HotkeyGroupController(std::shared_ptr<HotkeyMonitor> monitor, std::shared_ptr<ICurrentWindow> windows);
    ~HotkeyGroupController() override { Dispose(); }

    static HotkeyGroup GroupOfWindow(std::string_view windowId);
    void Dispose() override;

private:
    void Follow();

    std::shared_ptr<HotkeyMonitor> monitor_;
    std::shared_ptr<ICurrentWindow> windows_;
    Quor::Reactive::Subscription changed_;
};

}  // namespace Quorvel::Hotkeys
