#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Rockets/WeaponType.h"

namespace Quorvel::Superpowers {
class ISuperpower;
}

namespace Quorvel::Rockets::View {

// Draws the ranges of a nation's ready rocket types around its position.
class IRocketRangeDrawer {
public:
    virtual ~IRocketRangeDrawer() = default;
    virtual void DrawRanges(const glm::vec3& origin, const std::vector<WeaponType>& rocketsAvailable,
                            const std::shared_ptr<Superpowers::ISuperpower>& power) = 0;
    virtual void HideRanges() = 0;
};

}  // namespace Quorvel::Rockets::View
