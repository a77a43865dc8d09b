#pragma once

#include <memory>
#include <vector>

#include "Hotkeys/IMultiselectReporter.h"
#include "engine/Input/Input.h"
#include "reactive/Event.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Hotkeys {

// Watches the multi-select keys every real-time frame: the first of them to go down while
// none is held becomes the held one (MultiselectChanged(true)) until it goes up
// (MultiselectChanged(false)); A going down while one is held asks to select all.
class MultiselectReporter final : public IMultiselectReporter,
                                  public Quor::QuorTime::Update::IUpdateable,
                                  public Quor::Reactive::IDisposable {
public:
    // The match's keys: LeftControl, RightControl, LeftShift, RightShift, LeftCommand,
    // RightCommand.
    static std::vector<Engine::KeyCode> MatchKeys();

    MultiselectReporter(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                        std::shared_ptr<const Engine::Input> input, std::vector<Engine::KeyCode> keyCodes);
    ~MultiselectReporter() override { Dispose(); }

    Quor::Reactive::Event<bool>& MultiselectChanged() override { return multiselectChanged_; }
    Quor::Reactive::Event<>& SelectAllRequested() override { return selectAllRequested_; }
    Engine::KeyCode ActiveKey() const { return activeKey_; }

    void OnUpdate(float deltaTime) override;
    void Dispose() override;

private:
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::shared_ptr<const Engine::Input> input_;
    std::vector<Engine::KeyCode> keyCodes_;
    Engine::KeyCode selectAllKeyCode_ = Engine::KeyCode::A;
    Engine::KeyCode activeKey_ = Engine::KeyCode::None;
    Quor::Reactive::Event<bool> multiselectChanged_;
    Quor::Reactive::Event<> selectAllRequested_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Hotkeys
