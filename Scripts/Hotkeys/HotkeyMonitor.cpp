#include "Hotkeys/HotkeyMonitor.h"

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::Hotkeys {

using Utilities::Logging::QuorLog;

HotkeyConfig HotkeyConfig::FromAuthoredValues(const nlohmann::json& defaults) {
    HotkeyConfig config;
    if (!defaults.is_object()) {
        return config;
    }
    for (const auto& [name, key] : defaults.items()) {
        std::size_t action = 0;
        while (action < HotkeyActionCount && HotkeyActionNames[action] != name) {
            ++action;
        }
        Engine::KeyCode code = Engine::KeyCode::None;
        if (key.is_number_integer()) {
            code = static_cast<Engine::KeyCode>(key.get<int>());
        } else if (key.is_string() && key.get<std::string>().size() == 1) {
            code = static_cast<Engine::KeyCode>(static_cast<unsigned char>(key.get<std::string>()[0]));
        }
        if (action == HotkeyActionCount || code == Engine::KeyCode::None) {
            QuorLog::Error("Default hotkey " + name + " is not an action with a key; left out");
            continue;
        }
        config.bindings_[action] = code;
    }
    return config;
}

HotkeyMonitor::HotkeyMonitor(HotkeyConfig config, std::shared_ptr<const Engine::Input> input,
                             std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager)
    : config_(config), input_(std::move(input)), loopManager_(std::move(loopManager)) {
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

void HotkeyMonitor::OnUpdate(float) {
    for (std::size_t i = 0; i < HotkeyActionCount; ++i) {
        const auto action = static_cast<HotkeyAction>(i);
        const Engine::KeyCode key = config_.GetBindingForAction(action);
        if (key == Engine::KeyCode::None || !input_->GetKeyDown(key)) {
            continue;
        }
        auto it = commands_.find(HotkeyActionGroup{action, group_});
        if (it != commands_.end() && it->second) {
            auto command = it->second;
            command->Execute();
        }
    }
}

void HotkeyMonitor::Dispose() {
    if (!disposed_) {
        disposed_ = true;
        loopManager_->Detach(*this);
    }
}

}  // namespace Quorvel::Hotkeys
