/*
 * Keeps at most one range drawn by clearing the drawer before each draw; the radius is checked
 * before anything is cleared.
 */
#include "Superweapons/SuperweaponRangeDrawer.h"

#include <cmath>

namespace Quorvel::Superweapons {

void SuperweaponRangeDrawer::DrawRange(const glm::vec3& origin, float radiansRange) {
    if (std::fabs(radiansRange) <= Tolerance) {
        return;
    }
    drawer_->ClearRanges();
    drawer_->DrawRange(origin, radiansRange);
}

void SuperweaponRangeDrawer::ClearRange() {
    drawer_->ClearRanges();
}

}  // namespace Quorvel::Superweapons
