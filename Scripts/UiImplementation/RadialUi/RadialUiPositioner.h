#pragma once

#include <set>
#include <vector>

#include <glm/vec3.hpp>

#include "UiImplementation/RadialUi/RadialUiData.h"

namespace Quorvel::Engine {
class Transform;
}

namespace Quorvel::UiImplementation::RadialUi {

// Lays the ring's options out on a circle: each button covers the angle its width takes at
// the menu's radius, the rest is shared out in equal gaps, one more gap at every boundary
// between groups (so with the options ordered by group a boundary has a double gap).
class RadialUiPositioner {
public:
    RadialUiPositioner(float firstOptionAngle, float menuRadius, float globeOffset)
        : firstOptionAngle_(firstOptionAngle), menuRadius_(menuRadius), globeOffset_(globeOffset) {}

    // The button's radius from the reference button's width and its scale along x.
    void Init(float buttonWidth, float buttonScaleX) { buttonRadius_ = buttonWidth * buttonScaleX * 0.5f; }

    // Local positions (layout units in the menu's plane), one per option in order; the list
    // is reused by the next call.
    const std::vector<glm::vec3>& CalculateOptionsPosition(const std::vector<RadialUiButtonData>& options);
    // Puts the menu `globeOffset` above the point, outward from the globe's centre, facing out.
    void PositionUi(Engine::Transform& transform, const glm::vec3& worldPosition) const;

    float OptionAngle() const { return optionAngle_; }
    float SpacerAngle() const { return spacerAngle_; }

private:
    float firstOptionAngle_;
    float menuRadius_;
    float globeOffset_;
    float buttonRadius_ = 0.0f;
    float optionAngle_ = 0.0f;
    float spacerAngle_ = 0.0f;
    std::set<RadialUiGroup> groups_;
    std::vector<glm::vec3> buttonsPositions_;
};

}  // namespace Quorvel::UiImplementation::RadialUi
