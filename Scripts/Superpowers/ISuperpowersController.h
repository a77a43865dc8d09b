#pragma once

#include <memory>
#include <vector>

#include "Rockets/WeaponType.h"
#include "Superpowers/ISuperpower.h"
#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Superpowers {

// Brings superpowers into a match.
class ISuperpowersController {
public:
    virtual ~ISuperpowersController() = default;
    // The superpower of a catalogue entry with its two superweapons (slot 1 first), holding the
    // entry's starting countries with their rockets.
    virtual std::shared_ptr<ISuperpower> AddSuperpower(
        const std::shared_ptr<const ISuperpowerData>& data,
        const std::vector<Rockets::WeaponType>& superweapons) = 0;
};

}  // namespace Quorvel::Superpowers
