#pragma once

#include <memory>

#include "Rockets/View/IRangeDrawer.h"
#include "Superweapons/ISuperweaponRangeDrawer.h"

namespace Quorvel::Superweapons {

// One circle at a time over a range drawer of its own. A weapon without an effect range (radius
// 0) draws nothing and leaves what is drawn.
class SuperweaponRangeDrawer final : public ISuperweaponRangeDrawer {
public:
    // Radii within this of 0 count as none.
    static constexpr float Tolerance = 1e-6f;

    explicit SuperweaponRangeDrawer(std::shared_ptr<Rockets::View::IRangeDrawer> drawer)
        : drawer_(std::move(drawer)) {}

    void DrawRange(const glm::vec3& origin, float radiansRange) override;
    void ClearRange() override;

private:
    std::shared_ptr<Rockets::View::IRangeDrawer> drawer_;
};

}  // namespace Quorvel::Superweapons
