/*
 * Keeps the enabled canvases in drawing order and converts between the screen, a canvas's layout
 * and the world. Joining the shared live list, or changing a sort key while joined, re-sorts that
 * list at once, so readers of AllCanvases find it ordered. ScaleFactor feeds LayoutRect; both work
 * from the screen size passed in and cache nothing.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Quorvel::Engine::UI {

namespace {

void Sort() {
    auto& all = LiveList<Canvas>::Items();
    // A stable sort keeps canvases with equal layer and order in their present relative order, so
    // a re-sort does not swap them.
    std::stable_sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingLayer() != b->SortingLayer() ? a->SortingLayer() < b->SortingLayer()
                                                      : a->SortingOrder() < b->SortingOrder();
    });
}

}  // namespace

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    // Outside the list the value is only stored; OnEnable sorts with it later.
    if (live_.Joined()) {
        Sort();
    }
}

void Canvas::SetSortingLayer(int layer) {
    sortingLayer_ = layer;
    if (live_.Joined()) {
        Sort();
    }
}

Camera* Canvas::WorldCamera() const {
    auto camera = worldCamera_.lock();
    if (camera && !camera->IsDestroyed()) {
        return static_cast<Camera*>(camera.get());
    }
    return Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera) {
    // Held weakly, so the canvas does not keep its camera alive.
    worldCamera_ = camera ? camera->weak_from_this() : std::weak_ptr<Component>();
}

void Canvas::SetReferenceResolution(const glm::vec2& size, float matchWidthOrHeight) {
    referenceResolution_ = size;
    // A NaN would pass through clamp unchanged, so a value that is not finite becomes an even
    // blend.
    match_ = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.5f;
}

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
    // The negated comparisons also catch NaN, and the early return keeps zero sizes out of the
    // divisions and logarithms.
    if (mode_ == RenderMode::WorldSpace || !(referenceResolution_.x > 0.0f) ||
        !(referenceResolution_.y > 0.0f) || screenWidth <= 0 || screenHeight <= 0) {
        return 1.0f;
    }
    const float w = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
    const float h = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
    // With match 0.5, a 1600x600 screen on an 800x600 reference has w = 1 and h = 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(w + (h - w) * match_);
}

Geometry::Rect Canvas::LayoutRect(int screenWidth, int screenHeight) const {
    if (mode_ == RenderMode::WorldSpace) {
        if (const auto* rect = GetGameObject().GetComponent<RectTransform>()) {
            return rect->RectIn(Geometry::Rect{});
        }
        return Geometry::Rect{};
    }
    const float scale = ScaleFactor(screenWidth, screenHeight);
    const float w = static_cast<float>(screenWidth) / scale, h = static_cast<float>(screenHeight) / scale;
    // At scale 2 a 1920x1080 screen gives 960x540 units starting at (-480, -270).
    return Geometry::Rect{-w * 0.5f, -h * 0.5f, w, h};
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
    // The front is the side Forward points away from. A camera exactly in the canvas's plane gives
    // 0 and does not count as facing.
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
