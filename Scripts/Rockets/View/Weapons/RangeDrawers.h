#pragma once

#include <memory>
#include <vector>

#include "Rockets/IRocketsRepository.h"
#include "Rockets/View/IRangeDrawer.h"
#include "Rockets/View/IRocketRangeDrawer.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Render/LineRenderer.h"

namespace Quorvel::Rockets::View {

// Circles on the globe, each of pooled line renderers, floating just off the surface.
class CircleRangeDrawer final : public IRangeDrawer {
public:
    using LinePool = Engine::Pooling::ComponentPool<Engine::LineRenderer>;
    static constexpr int GRANULARITY = 36;
    static constexpr float STEP = 10.0f;
    static constexpr float DISTANCE_FROM_GLOBE_SURFACE = 0.25f;

    CircleRangeDrawer(float globeRadius, std::shared_ptr<LinePool> pool)
        : radius_(globeRadius), pool_(std::move(pool)) {}

    void DrawRange(const glm::vec3& origin, float radiansRange) override;
    void DrawRanges(const glm::vec3& origin, const std::vector<float>& radianRanges) override;
    void ClearRanges() override;
    const std::vector<Engine::LineRenderer*>& InUse() const { return inUse_; }

private:
    void DrawCircle(const glm::vec3& d, const glm::vec3& s, float theta);

    float radius_;
    std::shared_ptr<LinePool> pool_;
    std::vector<glm::vec3> points_ = std::vector<glm::vec3>(GRANULARITY);
    std::vector<Engine::LineRenderer*> inUse_;
};

// The ranges of a nation's ready rocket types at the superpower's levels, as circles, with the
// largest handed to the globe's shaders ("_RocketPos", "_RocketRange", keyword "ROCKET_RANGE").
class RocketRangeDrawer final : public IRocketRangeDrawer {
public:
    RocketRangeDrawer(std::shared_ptr<IRangeDrawer> drawer,
                      std::shared_ptr<const IOffendersRepository> offenders)
        : drawer_(std::move(drawer)), offenders_(std::move(offenders)) {}

    void DrawRanges(const glm::vec3& origin, const std::vector<WeaponType>& rocketsAvailable,
                    const std::shared_ptr<Superpowers::ISuperpower>& power) override;
    void HideRanges() override;

private:
    std::shared_ptr<IRangeDrawer> drawer_;
    std::shared_ptr<const IOffendersRepository> offenders_;
    std::vector<float> ranges_;
};

}  // namespace Quorvel::Rockets::View
