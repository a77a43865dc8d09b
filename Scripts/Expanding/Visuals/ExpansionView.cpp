/*
 * Builds the arrow's object tree, lays it between two points of a globe centred on the world's
 * origin and returns it to its pool. Build makes the view; each use then goes through Spawned and
 * Setup until a completion, interruption or disposal ends in Return.
 */
#include "Expanding/Visuals/ExpansionView.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/Math/Rotations.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace Quorvel::Expanding::Visuals {

namespace {

// Vectors of 1e-5 or shorter become zero instead of being divided by almost nothing, as with the
// midpoint of two opposite points.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void ExpansionView::Setup(const glm::vec3& origin, const glm::vec3& target) {
    const glm::vec3 m = NormalizedOrZero((origin + target) * 0.5f);
    auto& t = GetGameObject().GetTransform();
    // Sits over the middle at 1.03 times the origin's distance from the centre: (10, 0, 0) and (0,
    // 10, 0) give m = (0.707, 0.707, 0) and a position near (7.28, 7.28, 0).
    t.SetPosition(m * (glm::length(origin) * 1.03f));
    t.SetRotation(Engine::Rotations::LookRotation(NormalizedOrZero(target - origin), m));
    // Turns world length into layout units: points 14.14 apart at a scale of 0.01 make 1414. The
    // thickness is kept.
    length_->SetSize(glm::vec2(glm::length(target - origin) / layoutScale_, length_->Size().y));
}

void ExpansionView::Return() {
    if (!isActive_) {
        return;
    }
    // Flag and pool are cleared before Despawn, so a further Return, even from within it, stops at
    // the check above.
    isActive_ = false;
    auto* pool = memoryPool_;
    memoryPool_ = nullptr;
    if (pool) {
        pool->Despawn(this);
    }
}

ExpansionView& ExpansionView::Build(Engine::GameObject& parent, std::shared_ptr<const Engine::Sprite> arrow,
                                    const glm::vec4& color, float thickness) {
    constexpr float scale = 0.01f;
    auto root = parent.CreateChild("Expansion");
    // The canvas lies flat on the globe: its X along the arrow (the view's forward), facing out.
    auto plane = root->CreateChild("Arrow");
    // The matrix columns say where the canvas axes go: X to the view's +Z, Y to -X and Z to -Y.
    // They form a proper rotation, which quat_cast needs.
    plane->GetTransform().SetLocalRotation(glm::quat_cast(
        glm::mat3(glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f))));
    plane->GetTransform().SetLocalScale(glm::vec3(scale));
    plane->AddComponent<Engine::UI::Canvas>(Engine::UI::Canvas::RenderMode::WorldSpace);
    auto picture = plane->CreateChild("Length");
    // A thickness of 0.5 becomes 50 units, which the plane's scale turns back into 0.5 in the
    // world. The width of 100 lasts until Setup.
    auto& rect = picture->AddComponent<Engine::UI::RectTransform>(glm::vec2(0.0f),
                                                                  glm::vec2(100.0f, thickness / scale));
    auto& image = picture->AddComponent<Engine::UI::Image>();
    image.SetSprite(std::move(arrow));
    image.SetColor(color);
    // The view sits on the root, so Setup moves and turns that while the plane keeps its own
    // rotation and scale.
    return root->AddComponent<ExpansionView>(rect, scale);
}

}  // namespace Quorvel::Expanding::Visuals
