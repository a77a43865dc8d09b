#pragma once

#include <string>

#include "Rockets/WeaponType.h"
#include "reactive/Fwd.h"

namespace Quorvel::Achievements {

// Which superpowers and superweapons the player has unlocked so far.
class IUnlocksMonitor {
public:
    virtual ~IUnlocksMonitor() = default;
    virtual int UnlockedSuperweaponsCount() const = 0;
    virtual int UnlockedSuperpowersCount() const = 0;
    // Asked by the superpower's catalogue name.
    virtual bool IsSuperpowerUnlocked(const std::string& name) const = 0;
    virtual bool IsSuperweaponUnlocked(Rockets::WeaponType type) const = 0;
    // Raised with the name of each superpower an achievement unlocks from now on.
    virtual Quor::Reactive::Event<const std::string&>& SuperpowerUnlocked() = 0;
};

}  // namespace Quorvel::Achievements
