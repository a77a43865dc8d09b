/*
 * Bends a label by giving each glyph its own position and rotation. BendAndRotateText derives the
 * sign, arc and offset of the circle and then calls UpdateText, which turns each character's
 * horizontal place into a fraction and asks TransformFor where it goes.
 */
#include "UITools/TextOnACircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Label.h"

namespace Quorvel::UITools {

namespace {
constexpr float RAD_TO_DEG = 57.29578f;
}

Engine::UI::Label* TextOnACurve::TextComponent() const {
    return HasGameObject() ? GetGameObject().GetComponent<Engine::UI::Label>() : nullptr;
}

void TextOnACurve::UpdateText() {
    auto* label = TextComponent();
    if (!label) {
        return;
    }
    label->ClearCharacterPlacements();
    const auto& characters = label->Characters();
    if (characters.empty()) {
        return;
    }
    const auto bounds = label->TextBounds();
    const float minX = bounds.x;
    const float span = bounds.width;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const auto& c = characters[i];
        if (!c.HasGlyph) {
            continue;
        }
        // The glyph's middle decides its place: with the text starting at 10 and 40 wide, a middle
        // of 30 gives 0.5.
        const float midX = (c.Min.x + c.Max.x) * 0.5f;
        // A text without width (one narrow glyph) sits in the middle of the arc.
        const float u = span > 0.0f ? (midX - minX) / span : 0.5f;
        const auto placement = TransformFor(u, c.Line);
        label->SetCharacterPlacement(static_cast<int>(i), placement.Position, placement.Degrees);
    }
}

TextOnACurve::Placement TextOnACircle::TransformFor(float u, int line) const {
    auto* label = TextComponent();
    const float theta = ((u - 0.5f) * arcDegrees_ + angularOffset_) / RAD_TO_DEG;
    const float extra = radiusSign_ < 0.0f && label ? label->TextBounds().height * 0.5f : 0.0f;
    const float lineHeight = label ? label->LineHeight() : 0.0f;
    const float r = (extra + radius_) * radiusSign_ - lineHeight * static_cast<float>(line);
    const float back = std::atan2(std::sin(theta), std::cos(theta)) * RAD_TO_DEG;
    return {{std::cos(theta) * r, -std::sin(theta) * r}, -back - 90.0f};
}

void TextOnACircle::BendAndRotateText(const glm::vec3& dirToOrigin) {
    const float length = glm::length(dirToOrigin);
    const glm::vec3 d = length < 1e-5f ? glm::vec3(0.0f) : dirToOrigin / length;
    const glm::vec3 up = GetGameObject().GetTransform().Up();
    // Must come first, as both the arc and the offset use the sign.
    radiusSign_ = glm::dot(up, d) >= 0.0f ? -1.0f : 1.0f;
    auto* label = TextComponent();
    const float width = label ? label->TextBounds().width : 0.0f;
    // Arc length over radius is the angle in radians: width 100 on radius 200 at scaling 1 spans
    // about 28.6 degrees.
    arcDegrees_ =
        radius_ != 0.0f ? additionalSizeScaling_ * width / radius_ * radiusSign_ * RAD_TO_DEG : 0.0f;
    float a = 0.0f;
    const float upLength = std::hypot(up.x, up.y);
    const float dLength = std::hypot(d.x, d.y);
    if (upLength > 1e-5f && dLength > 1e-5f) {
        const float cosine = std::clamp((up.x * d.x + up.y * d.y) / (upLength * dLength), -1.0f, 1.0f);
        a = std::acos(cosine) * RAD_TO_DEG;
    }
    // The sign of the 2D cross product restores the turning direction that acos loses.
    angularOffset_ = (up.x * d.y - up.y * d.x >= 0.0f ? a : -a) + radiusSign_ * 90.0f;
    UpdateText();
}

}  // namespace Quorvel::UITools
