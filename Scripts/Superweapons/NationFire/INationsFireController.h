#pragma once

#include <vector>

namespace Quorvel::Superweapons::NationFire {

// Sets the nations standing on countries on fire.
class INationsFireController {
public:
    virtual ~INationsFireController() = default;
    // Each graph id in order: the nation on it catches fire if it holds a rocket and is not
    // burning already; ids without a nation are skipped.
    virtual void SetNationsOnFire(const std::vector<int>& graphIds) = 0;
};

}  // namespace Quorvel::Superweapons::NationFire
