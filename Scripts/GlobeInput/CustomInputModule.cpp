/*
 * Tells whether the pointer is over the UI: a positive overlay test settles it, otherwise the UI
 * is cast at the first touch or, without touches, at the mouse.
 */
#include "GlobeInput/CustomInputModule.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiRaycaster.h"

namespace Quorvel::GlobeInput {

bool CustomInputModule::IsHoveringUi() const {
    if (overlay_ && overlay_()) {
        return true;
    }
    glm::vec2 pointer;
    if (input_->TouchCount() > 0) {
        pointer = input_->GetTouch(0).Position;
    } else if (input_->MousePresent()) {
        pointer = input_->MousePosition();
    } else {
        return false;
    }
    const Engine::GameObject* hit = Engine::UI::RaycastUi(pointer);
    // A hit object counts only when it has a RectTransform.
    return hit && hit->GetComponent<Engine::UI::RectTransform>();
}

}  // namespace Quorvel::GlobeInput
