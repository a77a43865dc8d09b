#pragma once

#include <glm/vec3.hpp>

namespace Quorvel::Superweapons {

// The circle around a superweapon's aim point.
class ISuperweaponRangeDrawer {
public:
    virtual ~ISuperweaponRangeDrawer() = default;
    virtual void DrawRange(const glm::vec3& origin, float radiansRange) = 0;
    virtual void ClearRange() = 0;
};

}  // namespace Quorvel::Superweapons
