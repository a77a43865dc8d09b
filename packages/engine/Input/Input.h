#pragma once

#include <memory>
#include <set>

#include "engine/Frame/FrameLoop.h"
#include "engine/Input/KeyCode.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {

// Keyboard state per frame. The platform back end (or a test) reports presses and
// releases between frames; a key pressed since the previous frame is "down" for the whole
// next frame. Make it before the services that read it, so its frame callback runs first.
// Main thread only.
class Input {
public:
    explicit Input(FrameLoop& frames);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    // Went down in the current frame.
    bool GetKeyDown(KeyCode key) const { return downThisFrame_.contains(key); }
    // Is held.
    bool GetKey(KeyCode key) const { return held_.contains(key); }

private:
    void BeginFrame();

    std::set<KeyCode> held_;
    std::set<KeyCode> pressedSinceFrame_;
    std::set<KeyCode> downThisFrame_;
    Quor::Reactive::Subscription frameCallback_;
};

}  // namespace Quorvel::Engine
