/*
 * Blends a line's colour gradient and maps its stored points into world space, from which the
 * bounds are built.
 */
#include "engine/Render/LineRenderer.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

glm::vec4 Gradient::Evaluate(float t) const {
    if (Keys.empty()) {
        return glm::vec4(1.0f);
    }
    if (t <= Keys.front().Time) {
        return Keys.front().Color;
    }
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        if (t <= Keys[i].Time) {
            const float span = Keys[i].Time - Keys[i - 1].Time;
            // Earlier passes returned for every t up to the previous key, so t lies above it here.
            // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
            const float f = span > 0.0f ? (t - Keys[i - 1].Time) / span : 1.0f;
            return glm::mix(Keys[i - 1].Color, Keys[i].Color, f);
        }
    }
    return Keys.back().Color;
}

glm::vec3 LineRenderer::WorldPosition(int index) const {
    const glm::vec3& p = positions_.at(static_cast<std::size_t>(index));
    return useWorldSpace_ ? p : GetGameObject().GetTransform().TransformPoint(p);
}

Bounds LineRenderer::WorldBounds() const {
    if (positions_.empty()) {
        return Bounds{GetGameObject().GetTransform().Position(), glm::vec3(0.0f)};
    }
    glm::vec3 min = WorldPosition(0);
    glm::vec3 max = min;
    for (int i = 1; i < PositionCount(); ++i) {
        const glm::vec3 p = WorldPosition(i);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The ribbon reaches half its width beyond the points, so the wider end sets the margin:
    // widths 0.1 and 0.4 pad by 0.2.
    const float pad = std::max(startWidth_, endWidth_) * 0.5f;
    return Bounds::FromMinMax(min - glm::vec3(pad), max + glm::vec3(pad));
}

}  // namespace Quorvel::Engine
