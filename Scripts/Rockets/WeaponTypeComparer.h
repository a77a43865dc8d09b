#pragma once

#include <cstddef>
#include <cstdint>

#include "Rockets/WeaponType.h"

namespace Quorvel::Rockets {

// Hash and equality of weapon types by their numbers, for maps keyed by type:
// std::unordered_map<WeaponType, T, WeaponTypeComparer, WeaponTypeComparer>.
struct WeaponTypeComparer {
    std::size_t operator()(WeaponType type) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(type)));
    }
    bool operator()(WeaponType a, WeaponType b) const {
        return static_cast<std::int32_t>(a) == static_cast<std::int32_t>(b);
    }

    static const WeaponTypeComparer Instance;
};

inline const WeaponTypeComparer WeaponTypeComparer::Instance{};

}  // namespace Quorvel::Rockets
