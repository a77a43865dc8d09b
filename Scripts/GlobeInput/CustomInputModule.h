#pragma once

#include <functional>
#include <memory>

#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"

namespace Quorvel::GlobeInput {

// The game's UI input module: it tells whether the pointer is over the UI. The pointer is
// touch 0 while a finger is down, else the mouse. An overlay test (the desktop's immediate
// UI wanting the pointer) counts as well when one is given.
class CustomInputModule final : public Engine::UI::BaseInputModule {
public:
    using OverlayTest = std::function<bool()>;

    explicit CustomInputModule(std::shared_ptr<const Engine::Input> input, OverlayTest overlay = {})
        : input_(std::move(input)), overlay_(std::move(overlay)) {}

    bool IsHoveringUi() const;

private:
    std::shared_ptr<const Engine::Input> input_;
    OverlayTest overlay_;
};

}  // namespace Quorvel::GlobeInput
