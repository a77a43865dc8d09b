/*
 * Pointer clicks and direct Click calls pass through the same interactable check here.
 */
#include "engine/UI/Button.h"

namespace Quorvel::Engine::UI {

void Button::Click() {
    if (IsInteractable()) {
        clicked_.Raise();
    }
}

}  // namespace Quorvel::Engine::UI
