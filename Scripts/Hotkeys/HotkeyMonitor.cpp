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
        config._bindings[action] = code;
    }
    return config;
}

HotkeyMonitor::HotkeyMonitor(HotkeyConfig config, std::shared_ptr<const Engine::Input> input,
                             std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager)
    : _config(config), _input(std::move(input)), _loopManager(std::move(loopManager)) {
    _loopManager->Subscribe(*this);
}

HotkeyMonitor::~HotkeyMonitor() { Dispose(); }

void HotkeyMonitor::RegisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup,
                                    std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
    _commands[HotkeyActionGroup{action, hotkeyGroup}] = std::move(command);
}

void HotkeyMonitor::UnregisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup) {
    _commands.erase(HotkeyActionGroup{action, hotkeyGroup});
}

void HotkeyMonitor::OnUpdate(float) {
    for (std::size_t i = 0; i < HotkeyActionCount; ++i) {
        const auto action = static_cast<HotkeyAction>(i);
        const Engine::KeyCode key = _config.GetBindingForAction(action);
        if (key == Engine::KeyCode::None || !_input->GetKeyDown(key)) {
            continue;
        }
        auto it = _commands.find(HotkeyActionGroup{action, _group});
        if (it != _commands.end() && it->second) {
            auto command = it->second;
            command->Execute();
        }
    }
}

void HotkeyMonitor::Dispose() {
    if (!_disposed) {
        _disposed = true;
        _loopManager->Detach(*this);
    }
}

}  // namespace Quorvel::Hotkeys
