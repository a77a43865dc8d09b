#pragma once

#include "Rockets/RocketStaticData.h"

namespace Quorvel::Rockets {

class IRocketsRepository {
public:
    virtual ~IRocketsRepository() = default;
    // Throws std::out_of_range for a type without a row.
    virtual const RocketStaticData& GetByType(WeaponType type) const = 0;
};

}  // namespace Quorvel::Rockets
