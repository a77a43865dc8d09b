#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Scene/Component.h"

namespace Quorvel::Engine::UI {
class Label;
}

namespace Quorvel::UITools {

// Lays the characters of the label next to it along a curve. Main thread only.
class TextOnACurve : public Engine::Component {
public:
    // Lays the characters out again along the curve.
    void UpdateText();

protected:
    struct Placement {
        glm::vec2 Position;
        float Degrees;
    };
    // Where the character at `u` (0 the text's left end, 1 its right end) of line `line` goes.
    virtual Placement TransformFor(float u, int line) const = 0;
    Engine::UI::Label* TextComponent() const;
};

// Bends the label's text around a circle of a radius, as the radial menu's labels do.
class TextOnACircle final : public TextOnACurve {
public:
    TextOnACircle(float radius, float additionalSizeScaling)
        : radius_(radius), additionalSizeScaling_(additionalSizeScaling) {}

    // Orients the circle so that it bends around the point in direction `dirToOrigin` and
    // lays the text out again.
    void BendAndRotateText(const glm::vec3& dirToOrigin);

    float ArcDegrees() const { return arcDegrees_; }
    float AngularOffset() const { return angularOffset_; }
    float RadiusSign() const { return radiusSign_; }

protected:
    Placement TransformFor(float u, int line) const override;

private:
    float radius_;
    float additionalSizeScaling_;
    float arcDegrees_ = 0.0f;
    float angularOffset_ = 0.0f;
    float radiusSign_ = 1.0f;
};

}  // namespace Quorvel::UITools
