#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Rockets/WeaponType.h"

namespace Quorvel::Data {

// What the newsletter sign-up unlocks.
class IMailUnlockables {
public:
    virtual ~IMailUnlockables() = default;

    virtual const std::vector<std::string>& SuperpowerNames() const = 0;
    virtual const std::vector<Rockets::WeaponType>& SuperweaponsNames() const = 0;
    // Exact (case-sensitive) match against SuperpowerNames.
    virtual bool IsSuperpowerUnlockableByMail(std::string_view countryName) const = 0;
};

}  // namespace Quorvel::Data
