#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Animation/AnimationCurve.h"
#include "engine/Render/Sprite.h"

namespace Quorvel::UiImplementation::RadialUi {

// Options of one group sit together; groups are set apart by wider gaps.
enum class RadialUiGroup : int { Aggressive = 0, Build = 1, Others = 2, None = 3 };

// One authored button of the ring: its option, its look, its label term and its group.
struct RadialUiButtonData {
    std::string Action;
    std::string IconText;  // the glyph of the radial icon font that stands for the option
    std::shared_ptr<const Engine::Sprite> CircleSprite;
    std::string ActionName;  // a term key
    RadialUiGroup Group = RadialUiGroup::None;

    friend bool operator==(const RadialUiButtonData& a, const RadialUiButtonData& b) {
        return a.Action == b.Action;
    }
};

// Timing of the ring's animations, seconds of real time; the curve maps progress 0..1 to the
// share of the way (clamped to 0..1 wherever it is used).
struct RadialButtonAnimationData {
    float OpenTime = 0.2f;
    float CloseTime = 0.15f;
    float RepositionTime = 0.15f;
    float OpenDelay = 0.03f;
    Engine::AnimationCurve OpenCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};

    float Factor(float progress) const;
};

// The authored values of the ring (Assets/Ui/RadialMenu.json).
struct RadialMenuSettings {
    float FirstOptionAngle = 90.0f;  // degrees
    float MenuRadius = 100.0f;       // layout units
    float GlobeOffset = 0.3f;        // world units above the country
    glm::vec2 ButtonSize{64.0f, 64.0f};
    float ButtonScale = 1.0f;
    glm::vec2 SizeRange{0.004f, 0.012f};  // world units per layout unit, closest to farthest camera
    float LabelSize = 15.0f;
    float IconSize = 32.0f;
    struct Ring {
        float Radius = 100.0f;  // layout units
        float Width = 0.02f;    // world units at scale 1
        int Resolution = 64;
    };
    std::vector<Ring> Rings;
    RadialButtonAnimationData Animation;
    std::vector<RadialUiButtonData> Buttons;

    // Unreadable values are logged and fall back one by one; an entry without an option or
    // with an unknown group is logged and left out.
    static RadialMenuSettings Read(const std::filesystem::path& file);
};

}  // namespace Quorvel::UiImplementation::RadialUi
