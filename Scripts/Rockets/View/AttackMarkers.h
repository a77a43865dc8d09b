#pragma once

#include <memory>

#include "Rockets/View/IAttackIndicator.h"

namespace Quorvel::Rockets::View {

// The aim markers of a match, bound once: which targeting state shows which.
struct AttackMarkers {
    // The single attack and the superweapon states.
    std::shared_ptr<IAttackIndicator> Attack;
    // The Dravel state.
    std::shared_ptr<IAttackIndicator> Dravel;
    // The single attack's out-of-range marker, which hides itself when its time is up.
    std::shared_ptr<IAttackIndicator> OutOfRange;
};

}  // namespace Quorvel::Rockets::View
