#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Scene/Component.h"
#include "engine/UI/Graphic.h"

namespace Quorvel::ColorPalette {
class ColorPalettePreset;
}
namespace Quorvel::Engine::UI {
class RectTransform;
}

namespace Quorvel::UITools {

// The ring a rounded panel is cut to: circles round the centre of its own node. Panels and ring
// live in one canvas, so positions and radii are that canvas's layout units.
class RoundedUIInfo final : public Engine::Component {
public:
    // outerRadius: a fraction of half the node's shorter side; innerRatio: inner ÷ outer.
    RoundedUIInfo(float outerRadius, float innerRatio) : outerRadius_(outerRadius), innerRatio_(innerRatio) {}
    glm::vec2 WorldCenter() const;
    float OuterRadius() const;
    float InnerRadius() const { return OuterRadius() * innerRatio_; }

private:
    float outerRadius_;
    float innerRatio_;
};

// What one cut is computed from (layout space; a panel lies in the canvas plane).
struct CutInfo {
    std::array<glm::vec2, 4> Corners{};  // bottom-left, top-left, top-right, bottom-right
    glm::vec2 CircleCenter{0.0f};
    float OuterRadius = 0.0f;
    float InnerRadius = 0.0f;
    bool SideCut = false;
    int MaxCutCount = 0;
};

// The boundary polygon of a rectangle cut to a ring.
struct RoundedUIGenerator {
    // Fills `points` (cleared first) with the boundary: along the outer circle and the corners
    // inside the ring in ascending angle, then back along the inner circle; with a side cut only
    // the sector between the far corners' rays. Returns the corner vectors, shortest first.
    static std::array<glm::vec2, 4> CreatePoints(const CutInfo& cut, std::vector<glm::vec2>& points);
    // The unsigned angle in degrees between two vectors (0 for a vanishing one).
    static float Angle(glm::vec2 a, glm::vec2 b);
};

// Triangulates a simple polygon given by its ordered boundary (either winding) by ear
// clipping: index triples into `points`; empty when fewer than three points or no ear is found.
std::vector<int> TriangulatePolygon(const std::vector<glm::vec2>& points);

// A panel whose rectangle is replaced by its intersection with a ring (optionally cut along
// the radial lines through its far corners), with an outline strip along the boundary, drawn
// as triangles; it takes clicks only inside the shape. Geometry is rebuilt only when its
// rectangle, the ring or the outline change.
class RoundedUI final : public Engine::UI::Graphic {
public:
    struct Settings {
        bool SideCut = false;
        int MaxCutCount = 3;
        glm::vec2 OutlineSize{2.0f, 2.0f};
        bool Outline = false;
        std::string OutlineColor;
        bool Inverse = false;
    };
    explicit RoundedUI(Settings settings) : settings_(std::move(settings)) {}

    void Init(std::weak_ptr<RoundedUIInfo> info,
              std::shared_ptr<const ColorPalette::ColorPalettePreset> palette);

    bool Outline() const { return settings_.Outline; }
    void SetOutline(bool outline);
    const std::string& OutlineColor() const { return settings_.OutlineColor; }
    void SetOutlineColor(const std::string& id);
    // Asks for a rebuild on the next draw.
    void UpdateRoundedUIData() { dirty_ = true; }

    // Rebuilds (when needed) for the rectangle; false when the panel has no usable polygon.
    bool Rebuild(const Geometry::Rect& rect);
    const std::vector<glm::vec2>& CutPoints() const { return cutPoints_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    bool HasCornerVectors() const { return hasCornerVectors_; }

    void Populate(Engine::UI::QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) override;
    bool IsRaycastLocationValid(glm::vec2 layoutPoint, const Geometry::Rect& rect) const override;

private:
    glm::vec4 ResolveOutlineColor() const;

    Settings settings_;
    std::weak_ptr<RoundedUIInfo> info_;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> palette_;
    std::vector<glm::vec2> cutPoints_;
    std::vector<int> triangles_;
    std::array<glm::vec2, 4> cornerVectors_{};
    bool hasCornerVectors_ = false;
    bool dirty_ = true;
    Geometry::Rect builtRect_{};
    glm::vec3 builtRing_{0.0f};
};

}  // namespace Quorvel::UITools
