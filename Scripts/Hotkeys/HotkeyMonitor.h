#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "Hotkeys/IHotkeyMonitor.h"
#include "engine/Input/Input.h"
#include "engine/Input/KeyCode.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Hotkeys {

// The player's key for each action, starting from the authored default map.
class HotkeyConfig {
public:
    // {"RotateLeft": "q", ...}: action names and key codes by number or by the key's
    // character; unknown names are logged and left out; a later entry for an action wins.
    static HotkeyConfig FromAuthoredValues(const nlohmann::json& defaults);

    Engine::KeyCode GetBindingForAction(HotkeyAction action) const {
        return bindings_[static_cast<std::size_t>(action)];
    }
    void RebindAction(HotkeyAction action, Engine::KeyCode key) {
        bindings_[static_cast<std::size_t>(action)] = key;
    }

private:
    std::array<Engine::KeyCode, HotkeyActionCount> bindings_{};
};

// Every real-time frame, runs the command registered for the current group of each action
// whose key went down, in action order (also while the match is paused).
class HotkeyMonitor final : public IHotkeyMonitor,
                            public Quor::QuorTime::Update::IUpdateable,
                            public Quor::Reactive::IDisposable {
public:
    HotkeyMonitor(HotkeyConfig config, std::shared_ptr<const Engine::Input> input,
                  std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);
    ~HotkeyMonitor() override;

    void RegisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup,
                         std::shared_ptr<Quor::MVRP::Command::ICommand> command) override;
    void UnregisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup) override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    HotkeyGroup Group() const { return group_; }
    void SetGroup(HotkeyGroup group) { group_ = group; }
    HotkeyConfig& Config() { return config_; }

private:
    HotkeyConfig config_;
    std::shared_ptr<const Engine::Input> input_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::unordered_map<HotkeyActionGroup, std::shared_ptr<Quor::MVRP::Command::ICommand>,
                       HotkeyActionGroupHash>
        commands_;
    HotkeyGroup group_ = HotkeyGroup::None;
    bool disposed_ = false;
};

}  // namespace Quorvel::Hotkeys
