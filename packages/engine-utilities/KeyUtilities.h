#pragma once

#include "engine/Input/Input.h"
#include "engine/Input/KeyCode.h"

namespace Quorvel::InputUtilities {

class KeyUtilities {
public:
    static constexpr const auto& AllKeys = Engine::AllKeyCodes;

    // The first key, in AllKeys order, that went down this frame; KeyCode::None when none did.
    static Engine::KeyCode GetCurrentKey(const Engine::Input& input) {
        for (auto key : AllKeys) {
            if (key != Engine::KeyCode::None && input.GetKeyDown(key)) {
                return key;
            }
        }
        return Engine::KeyCode::None;
    }
};

}  // namespace Quorvel::InputUtilities
