/*
 * Keeps a table of commands keyed by action and group, and polls the keys from the loop's update
 * callback. Bindings are looked up anew on each update rather than cached here. The constructor
 * subscribes to the loop, and Dispose, which the destructor also calls, detaches.
 */
#include "Hotkeys/HotkeyMonitor.h"

namespace Quorvel::Hotkeys {

HotkeyMonitor::HotkeyMonitor(std::shared_ptr<const HotkeyConfig> config,
                             std::shared_ptr<const Engine::Input> input,
                             std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager)
    : config_(std::move(config)), input_(std::move(input)), loopManager_(std::move(loopManager)) {
    // The loop manager is required, while a null config or input just makes OnUpdate do nothing.
    loopManager_->Subscribe(*this);
}

HotkeyMonitor::~HotkeyMonitor() {
    Dispose();
}

void HotkeyMonitor::RegisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup,
                                    std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
    commands_[HotkeyActionGroup{action, hotkeyGroup}] = std::move(command);
}

void HotkeyMonitor::UnregisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup) {
    commands_.erase(HotkeyActionGroup{action, hotkeyGroup});
}

std::shared_ptr<Quor::MVRP::Command::ICommand> HotkeyMonitor::Registered(HotkeyAction action,
                                                                         HotkeyGroup group) const {
    auto it = commands_.find(HotkeyActionGroup{action, group});
    return it == commands_.end() ? nullptr : it->second;
}

void HotkeyMonitor::OnUpdate(float) {
    if (!config_ || !input_) {
        return;
    }
    // The group is read again for each action, so a command that switches it affects the actions
    // after it in the same frame.
    for (std::size_t i = 0; i < HotkeyActionCount; ++i) {
        const auto action = static_cast<HotkeyAction>(i);
        const Engine::KeyCode key = config_->GetBindingForAction(action);
        if (key == Engine::KeyCode::None || !input_->GetKeyDown(key)) {
            continue;
        }
        // Held while it runs: a command may unregister itself (a radial button closing).
        if (auto command = Registered(action, group_)) {
            command->Execute();
        }
    }
}

void HotkeyMonitor::Dispose() {
    // The flag keeps the destructor from detaching a second time after an explicit Dispose.
    if (!disposed_) {
        disposed_ = true;
        loopManager_->Detach(*this);
    }
    // The commands hold what registered them, which may hold this monitor.
    commands_.clear();
}

}  // namespace Quorvel::Hotkeys
