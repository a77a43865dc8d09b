#pragma once

#include <memory>
#include <vector>

#include "Globe/IGlobeInfo.h"
#include "VisualEffects/GlobeEffects/IGlobeLineRenderer.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// Arcs along the great circle between two surface points, at a constant height above the globe,
// with `Resolution` evenly spaced points, the first at the start and the last at the end.
class GlobeLineRenderer final : public IGlobeLineRenderer {
public:
    struct Settings {
        int Resolution = 32;
        float SurfaceOffset = 0.05f;
    };

    // A resolution below 2 cannot hold both ends: it is logged and taken as 2.
    GlobeLineRenderer(std::shared_ptr<const Globe::IGlobeInfo> globeInfo, Settings settings);

    void DrawLine(Engine::LineRenderer& lineRenderer, const glm::vec3& start, const glm::vec3& end) override;

    // The points of the arc, in order (what DrawLine gives the line).
    static void Arc(const glm::vec3& start, const glm::vec3& end, float height, int resolution,
                    std::vector<glm::vec3>& points);

    const Settings& GetSettings() const { return settings_; }

private:
    std::shared_ptr<const Globe::IGlobeInfo> globeInfo_;
    Settings settings_;
    std::vector<glm::vec3> points_;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
