#pragma once

#include <memory>
#include <unordered_map>

#include "Hotkeys/HotkeyConfig.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "engine/Input/Input.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Hotkeys {

// Every real-time frame, runs the command registered for the current group of each action
// whose key went down, in action order (also while the match is paused). Actions that share
// a key all fire.
class HotkeyMonitor final : public IHotkeyMonitor,
                            public Quor::QuorTime::Update::IUpdateable,
                            public Quor::Reactive::IDisposable {
public:
    HotkeyMonitor(std::shared_ptr<const HotkeyConfig> config, std::shared_ptr<const Engine::Input> input,
                  std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);
    ~HotkeyMonitor() override;

    void RegisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup,
                         std::shared_ptr<Quor::MVRP::Command::ICommand> command) override;
    void UnregisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup) override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    HotkeyGroup Group() const { return group_; }
    void SetGroup(HotkeyGroup group) { group_ = group; }
    // The command stored for the pair, or nullptr.
    std::shared_ptr<Quor::MVRP::Command::ICommand> Registered(HotkeyAction action, HotkeyGroup group) const;

private:
    std::shared_ptr<const HotkeyConfig> config_;
    std::shared_ptr<const Engine::Input> input_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::unordered_map<HotkeyActionGroup, std::shared_ptr<Quor::MVRP::Command::ICommand>,
                       HotkeyActionGroupHash>
        commands_;
    HotkeyGroup group_ = HotkeyGroup::None;
    bool disposed_ = false;
};

}  // namespace Quorvel::Hotkeys
