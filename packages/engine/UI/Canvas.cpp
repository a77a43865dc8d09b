#include "engine/UI/Canvas.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine::UI {

namespace {

void Sort() {
    auto& all = LiveList<Canvas>::Items();
    std::stable_sort(all.begin(), all.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
}

}  // namespace

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    Sort();
}

glm::vec3 Canvas::LayoutToWorld(const glm::vec2& point) const {
    return GetGameObject().GetTransform().TransformPoint(glm::vec3(point, 0.0f));
}

bool Canvas::IsFacing(const Camera& camera) const {
    if (mode_ != RenderMode::WorldSpace) {
        return true;
    }
    const Transform& t = GetGameObject().GetTransform();
    const glm::vec3 toCamera = camera.GetGameObject().GetTransform().Position() - t.Position();
    return glm::dot(t.Forward(), toCamera) < 0.0f;
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return LiveList<Canvas>::Items();
}

void Canvas::OnEnable() {
    if (live_.Join(this)) {
        Sort();
    }
}

void Canvas::OnDisable() {
    live_.Leave();
}

}  // namespace Quorvel::Engine::UI
