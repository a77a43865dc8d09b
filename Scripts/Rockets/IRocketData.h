#pragma once

#include "Rockets/WeaponType.h"

namespace Quorvel::Rockets {

// What every row of the weapon tables has: the weapon it describes.
class IRocketData {
public:
    virtual ~IRocketData() = default;
    virtual WeaponType Type() const = 0;
};

}  // namespace Quorvel::Rockets
