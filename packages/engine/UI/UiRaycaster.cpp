#include "engine/UI/UiRaycaster.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Quorvel::Engine::UI {

namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Inside a convex quadrilateral given in either winding, edges included.
bool InQuad(const glm::vec2 (&q)[4], const glm::vec2& p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        anyPositive = anyPositive || c > 0.0f;
        anyNegative = anyNegative || c < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace

GameObject* RaycastUi(const glm::vec2& screenPoint) {
    GameObject* hit = nullptr;
    const Camera* camera = Camera::Main();
    const glm::vec2 centre(static_cast<float>(Screen::Width()) * 0.5f,
                           static_cast<float>(Screen::Height()) * 0.5f);
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::AllCanvases()) {
        const bool world = canvas->Mode() == Canvas::RenderMode::WorldSpace;
        if (world && (!camera || !canvas->IsFacing(*camera))) {
            continue;
        }
        graphics.clear();
        canvas->GetGameObject().GetComponentsInChildren<Graphic>(graphics);
        for (Graphic* graphic : graphics) {
            const auto* rect = graphic->IsActiveAndEnabled()
                                   ? graphic->GetGameObject().GetComponent<RectTransform>()
                                   : nullptr;
            if (!rect) {
                continue;
            }
            const Geometry::Rect r = rect->LayoutRect();
            bool inside = false;
            if (world) {
                const glm::vec2 corners[4] = {
                    {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
                glm::vec2 q[4];
                bool inFront = true;
                for (int i = 0; i < 4; ++i) {
                    const glm::vec3 s = camera->WorldToScreenPoint(canvas->LayoutToWorld(corners[i]));
                    inFront = inFront && s.z > 0.0f;
                    q[i] = glm::vec2(s.x, s.y);
                }
                inside = inFront && InQuad(q, screenPoint);
            } else {
                const glm::vec2 p = screenPoint - centre;
                inside = p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
            }
            if (inside) {
                hit = &graphic->GetGameObject();
            }
        }
    }
    return hit;
}

}  // namespace Quorvel::Engine::UI
