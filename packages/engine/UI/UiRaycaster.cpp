#include "engine/UI/UiRaycaster.h"

#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/UiFrame.h"

namespace Quorvel::Engine::UI {

GameObject* RaycastUi(const glm::vec2& screenPoint) {
    // One frame kept for the asking: its storage is reused from call to call.
    static UiFrame frame;
    frame.Build(Screen::Width(), Screen::Height(), UiFrame::Pass::Hits);
    Graphic* hit = frame.Raycast(screenPoint);
    return hit ? &hit->GetGameObject() : nullptr;
}

}  // namespace Quorvel::Engine::UI
