#include "engine/Input/Input.h"

namespace Quorvel::Engine {

Input::Input(FrameLoop& frames) {
    frameCallback_ = frames.Add(FramePhase::Update, [this](float) { BeginFrame(); });
}

void Input::PressKey(KeyCode key) {
    if (key == KeyCode::None) {
        return;
    }
    if (held_.insert(key).second) {
        pressedSinceFrame_.insert(key);
    }
}

void Input::ReleaseKey(KeyCode key) {
    held_.erase(key);
}

void Input::BeginFrame() {
    downThisFrame_ = std::move(pressedSinceFrame_);
    pressedSinceFrame_.clear();
}

}  // namespace Quorvel::Engine
