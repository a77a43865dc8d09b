#pragma once

#include <string>

#include "Rockets/WeaponType.h"

namespace Quorvel::Research {

// The local player completed a research.
struct ResearchAnnouncementData {
    std::string Research;
};

// An opponent started researching one of its superweapons.
struct SuperweaponResearchAnnouncementData {
    Rockets::WeaponType WeaponType;
    int SuperpowerId = -1;
};

}  // namespace Quorvel::Research
