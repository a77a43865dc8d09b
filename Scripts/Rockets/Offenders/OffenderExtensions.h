#pragma once

#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Rockets::Offenders {

struct OffenderExtensions {
    // The country with the most forecast damage points; the first one wins a tie. -1 for an
    // empty forecast.
    static int GetTargetGraphId(const IOffender& offender) {
        int target = -1;
        int most = 0;
        for (const auto& [country, points] : offender.DamageDistribution()) {
            if (target == -1 || points > most) {
                target = country;
                most = points;
            }
        }
        return target;
    }

    // A stealth bomber still on its outbound leg.
    static bool IsApproachingInStealth(const IOffender& offender) {
        if (offender.OffenderData().Type() != WeaponType::StealthBomber) {
            return false;
        }
        const auto action = offender.Action();
        if (!action || action->InnerActions().Count() == 0) {
            return false;
        }
        const auto& first = *action->InnerActions().begin();
        return first && first->State() == GameActions::GameActionState::Started;
    }
};

}  // namespace Quorvel::Rockets::Offenders
