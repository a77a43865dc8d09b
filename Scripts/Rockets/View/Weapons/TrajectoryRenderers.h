#pragma once

#include <memory>
#include <vector>

#include "Trajectories/ITrajectoryRenderer.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Trajectories {

// Draws one path on the line renderer of its object, as `resolution` segments.
class LineTrajectoryRenderer final : public Engine::Component, public ITrajectoryRenderer {
public:
    explicit LineTrajectoryRenderer(int resolution) : resolution_(resolution) {}
    // A resolution below 1 logs a warning on every call and draws nothing.
    void ShowTrajectory(const Easings::Easing& easing) override;
    void HideTrajectories() override;

private:
    Engine::LineRenderer* Line();

    int resolution_;
    Engine::LineRenderer* line_ = nullptr;
};

// Several paths at once (one per selected nation, one per rocket of a Dravel strike), each on a
// pooled line.
class TrajectoryRendererCollection final : public ITrajectoryRenderer {
public:
    using TrajectoryPool = Engine::Pooling::ComponentPool<LineTrajectoryRenderer>;

    explicit TrajectoryRendererCollection(std::shared_ptr<TrajectoryPool> pool) : pool_(std::move(pool)) {}
    void ShowTrajectory(const Easings::Easing& easing) override;
    void HideTrajectories() override;
    std::size_t ShownCount() const { return shown_.size(); }

private:
    std::shared_ptr<TrajectoryPool> pool_;
    std::vector<LineTrajectoryRenderer*> shown_;
};

}  // namespace Quorvel::Trajectories
