#pragma once

#include <cstddef>
#include <cstdint>

#include "Rockets/WeaponType.h"

namespace Quorvel::Rockets {

// A weapon type at a level index: the key of pooled weapon views and their factories.
struct WeaponTypeLevel {
    Rockets::WeaponType WeaponType = Rockets::WeaponType::None;
    std::int32_t Level = 0;

    friend bool operator==(const WeaponTypeLevel&, const WeaponTypeLevel&) = default;

    // (type x 397) XOR level, in 32 bits.
    std::int32_t GetHashCode() const {
        const auto type = static_cast<std::uint32_t>(static_cast<std::int32_t>(WeaponType));
        return static_cast<std::int32_t>((type * 397u) ^ static_cast<std::uint32_t>(Level));
    }
};

struct WeaponTypeLevelHash {
    std::size_t operator()(const WeaponTypeLevel& key) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(key.GetHashCode()));
    }
};

}  // namespace Quorvel::Rockets
