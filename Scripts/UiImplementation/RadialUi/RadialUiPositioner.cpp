/*
 * Works out where the options stand on the circle and places the menu over a point of the globe.
 * Init has to be called before the layout, since the button radius is 0 until then and the buttons
 * would take up no angle.
 */
#include "UiImplementation/RadialUi/RadialUiPositioner.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/Math/Rotations.h"
#include "engine/Scene/Transform.h"

namespace Quorvel::UiImplementation::RadialUi {

namespace {
constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;
}

const std::vector<glm::vec3>& RadialUiPositioner::CalculateOptionsPosition(
    const std::vector<RadialUiButtonData>& options) {
    buttonsPositions_.clear();
    const std::size_t n = options.size();
    if (n == 0) {
        return buttonsPositions_;
    }
    // Twice the angle of half a button seen from the centre: radius 32 at menu radius 100 gives
    // about 35.5 degrees.
    optionAngle_ = 2.0f * std::atan2(buttonRadius_, menuRadius_) * Degrees;
    groups_.clear();
    for (const auto& option : options) {
        groups_.insert(option.Group);
    }
    // On a closed ring ordered by group there are as many boundaries as groups, and none with a
    // single group. Six such buttons in three groups share 360 - 6 * 35.5 = 147 degrees among 9
    // gaps, about 16.3 each.
    const std::size_t spacers = groups_.size() > 1 ? groups_.size() : 0;
    spacerAngle_ = (360.0f - optionAngle_ * static_cast<float>(n)) / static_cast<float>(n + spacers);
    float angle = firstOptionAngle_;
    for (std::size_t i = 0; i < n; ++i) {
        const float a = angle / Degrees;
        buttonsPositions_.emplace_back(std::cos(a) * menuRadius_, std::sin(a) * menuRadius_, 0.0f);
        // The modulo compares the last option with the first, where the ring closes.
        if (options[(i + 1) % n].Group != options[i].Group) {
            angle += spacerAngle_;
        }
        angle += optionAngle_ + spacerAngle_;
    }
    return buttonsPositions_;
}

void RadialUiPositioner::PositionUi(Engine::Transform& transform, const glm::vec3& worldPosition) const {
    const float length = glm::length(worldPosition);
    // A point at the globe's centre has no outward direction, so it gets no offset and the
    // rotation is left alone.
    const glm::vec3 d = length > 0.00001f ? worldPosition / length : glm::vec3(0.0f);
    transform.SetPosition(worldPosition + d * globeOffset_);
    // A world-space canvas shows its face against its forward axis: it looks out from the globe.
    if (length > 0.00001f) {
        transform.SetRotation(Engine::Rotations::LookRotation(-d));
    }
}

}  // namespace Quorvel::UiImplementation::RadialUi
