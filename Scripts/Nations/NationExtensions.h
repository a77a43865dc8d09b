/*
 * Answers whether a superpower has an attack heading for a nation, by scanning the offenders the
 * watcher lists for the nation's country.
 */
#pragma once

#include "Nations/INation.h"
#include "Rockets/Offenders/IAttacksEnRouteWatcher.h"
#include "Superpowers/ISuperpower.h"

namespace Quorvel::Nations {

struct NationExtensions {
    // True when an offender of `power` is en route to the nation's country.
    static bool IsNationAttackedByPower(const INation& nation, const Superpowers::ISuperpower& power,
                                        const Rockets::Offenders::IAttacksEnRouteWatcher& watcher) {
        const auto* attacks = watcher.GetAttacksOnCountry(nation.GraphId());
        // A null list counts as no attack, and so does a superpower without static data, whose id
        // cannot be compared.
        if (attacks == nullptr || !power.StaticData()) {
            return false;
        }
        for (const auto& offender : *attacks) {
            if (offender && offender->OwnerId() == power.StaticData()->SuperpowerId()) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Quorvel::Nations
