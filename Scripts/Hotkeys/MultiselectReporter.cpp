/*
 * Turns polled key states into two events with a two-state machine: idle while activeKey_ is None,
 * holding otherwise. It subscribes to the loop at construction and detaches in Dispose.
 */
#include "Hotkeys/MultiselectReporter.h"

namespace Quorvel::Hotkeys {

std::vector<Engine::KeyCode> MultiselectReporter::MatchKeys() {
    using Engine::KeyCode;
    return {KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftShift,
            KeyCode::RightShift,  KeyCode::LeftCommand,  KeyCode::RightCommand};
}

MultiselectReporter::MultiselectReporter(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                                         std::shared_ptr<const Engine::Input> input,
                                         std::vector<Engine::KeyCode> keyCodes)
    : loopManager_(std::move(loopManager)), input_(std::move(input)), keyCodes_(std::move(keyCodes)) {
    loopManager_->Subscribe(*this);
}

void MultiselectReporter::OnUpdate(float) {
    if (activeKey_ == Engine::KeyCode::None) {
        for (auto key : keyCodes_) {
            if (input_->GetKeyDown(key)) {
                // Set before raising, so a handler that reads ActiveKey() sees the new key.
                activeKey_ = key;
                multiselectChanged_.Raise(true);
                // Ends the frame here, so a select-all key that goes down together with the first
                // multi-select key raises nothing.
                return;
            }
        }
        return;
    }
    if (input_->GetKeyDown(selectAllKeyCode_)) {
        selectAllRequested_.Raise();
    }
    // Went up: not held any more (a key pressed and released within one frame still counts
    // as held for that frame).
    if (!input_->GetKey(activeKey_) && !input_->GetKeyDown(activeKey_)) {
        // Another multi-select key that is still down does not take over; a new hold needs a fresh
        // press.
        activeKey_ = Engine::KeyCode::None;
        multiselectChanged_.Raise(false);
    }
}

void MultiselectReporter::Dispose() {
    if (!disposed_) {
        disposed_ = true;
        loopManager_->Detach(*this);
    }
}

}  // namespace Quorvel::Hotkeys
