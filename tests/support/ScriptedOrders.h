#pragma once

#include <algorithm>
#include <vector>

#include <glm/vec3.hpp>

#include "Countries/ICountryController.h"
#include "Globe/IGlobeInfo.h"
#include "Nations/INation.h"
#include "Nations/NationCommands.h"
#include "Rockets/WeaponType.h"
#include "Superpowers/ISuperpower.h"
#include "di/Container.h"

// One round of a scripted match, for the tests that play a match to its end through the
// nations' commands (headless, and in the window under Xvfb).
namespace Quorvel::Testing {

namespace Scripted {
inline std::vector<std::shared_ptr<Quorvel::Nations::INation>> NationsOf(Superpowers::ISuperpower& power) {
    return {power.Nations().begin(), power.Nations().end()};
}
}  // namespace Scripted

// The orders of one side: each nation of `attacker` fires at a nation of `loser` in its reach;
// one with none in reach expands to the neighbour nearest to one; then it builds a Cruise rocket.
inline void ScriptedOrders(Quor::DI::Container& scene, Superpowers::ISuperpower& attacker,
                           Superpowers::ISuperpower& loser) {
    const auto globe = scene.Resolve<Globe::IGlobeInfo>();
    const auto countries = scene.Resolve<Countries::ICountryController>();
    const auto targets = Scripted::NationsOf(loser);
    const auto distance = [&](int country) {
        float nearest = 180.0f;
        for (const auto& target : targets) {
            nearest =
                std::min(nearest, globe->GetAngleBetweenPoints(countries->GetCountry(country)->Position(),
                                                               target->Country()->Position()));
        }
        return nearest;
    };
    for (const auto& nation : Scripted::NationsOf(attacker)) {
        bool inReach = false;
        const auto& attack = nation->AttackCommand();
        for (const auto& target : targets) {
            const glm::vec3 at = target->Country()->Position();
            if (attack && attack->CanExecute(at)) {
                inReach = true;
                attack->Execute(at);
            }
        }
        const auto& expand = nation->ExpandCommand();
        int nearest = nation->GraphId();
        for (const int neighbour : globe->Graph()[nation->GraphId()]) {
            if (!inReach && expand && expand->CanExecute(neighbour) &&
                distance(neighbour) < distance(nearest)) {
                nearest = neighbour;
            }
        }
        if (nearest != nation->GraphId()) {
            expand->Execute(nearest);
        }
        if (const auto& build = nation->BuildCommand();
            build && build->CanExecute(Rockets::WeaponType::Cruise)) {
            build->Execute(Rockets::WeaponType::Cruise);
        }
    }
}

}  // namespace Quorvel::Testing
