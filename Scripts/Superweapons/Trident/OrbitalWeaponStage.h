#pragma once

#include <cstdint>

namespace Quorvel::Superweapons::Trident {

// The stages of a weapon that flies to orbit, unfolds there and then attacks; saved as its value.
enum class OrbitalWeaponStage : std::int32_t { Flight = 0, Setup = 1, Attack = 2 };

}  // namespace Quorvel::Superweapons::Trident
