#pragma once

#include "engine/UI/Selectable.h"

namespace Quorvel::Engine::UI {

// A push button: a click (pointer down and up over it, no drag between) while it is
// interactable raises Clicked. Command buttons and screens subscribe to it.
class Button : public Selectable {
public:
    Quor::Reactive::Event<>& Clicked() { return clicked_; }
    // Clicks it as the pointer would: nothing unless it is interactable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    Quor::Reactive::Event<> clicked_;
};

}  // namespace Quorvel::Engine::UI
