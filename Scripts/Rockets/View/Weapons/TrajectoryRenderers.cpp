/*
 * Draws paths by sampling an easing into the points of a line renderer. The single renderer reuses
 * its own line, while the collection takes one renderer from a pool for each path and holds it
 * until HideTrajectories.
 */
#include "Rockets/View/Weapons/TrajectoryRenderers.h"

#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"

namespace Quorvel::Trajectories {

Engine::LineRenderer* LineTrajectoryRenderer::Line() {
    // Looked up on first use and then cached; a failed lookup is tried again on the next call.
    if (!line_ && HasGameObject()) {
        line_ = GetGameObject().GetComponent<Engine::LineRenderer>();
    }
    return line_;
}

void LineTrajectoryRenderer::ShowTrajectory(const Easings::Easing& easing) {
    if (resolution_ < 1) {
        Utilities::Logging::QuorLog::Warning("Trajectory resolution should be > 0 to be rendered");
        return;
    }
    auto* line = Line();
    if (!line) {
        return;
    }
    line->SetEnabled(true);
    // Segments need one more point than their number: resolution 4 gives 5 points at 0, 0.25, 0.5,
    // 0.75 and 1, so both ends of the path are included.
    line->SetPositionCount(resolution_ + 1);
    const float step = 1.0f / static_cast<float>(resolution_);
    for (int i = 0; i <= resolution_; ++i) {
        line->SetPosition(i, easing.Sample(static_cast<float>(i) * step));
    }
}

void LineTrajectoryRenderer::HideTrajectories() {
    if (auto* line = Line()) {
        line->SetEnabled(false);
    }
}

void TrajectoryRendererCollection::ShowTrajectory(const Easings::Easing& easing) {
    auto* renderer = pool_ ? pool_->Spawn() : nullptr;
    if (!renderer) {
        return;
    }
    renderer->ShowTrajectory(easing);
    // Only renderers that were really spawned are recorded, so a non-empty list implies that the
    // pool exists, and HideTrajectories relies on that.
    shown_.push_back(renderer);
}

void TrajectoryRendererCollection::HideTrajectories() {
    for (auto* renderer : shown_) {
        renderer->HideTrajectories();
        pool_->Despawn(renderer);
    }
    shown_.clear();
}

}  // namespace Quorvel::Trajectories
