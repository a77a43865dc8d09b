#pragma once

#include "Research/ResearchType.h"

namespace Quorvel::Superpowers {

// A starting country of a superpower: its graph id and the ready rockets put into its silos
// when the superpower joins a match.
struct SuperpowerNationData {
    int GraphId = 0;
    int Cruise = 0;
    int IRBM = 0;
    int ICBM = 0;
    friend bool operator==(const SuperpowerNationData&, const SuperpowerNationData&) = default;
};

// A superpower's starting level on one research path.
struct ScenarioSuperpowerInitialResearch {
    Research::ResearchType Research = Research::ResearchType::None;
    int Level = 0;
    friend bool operator==(const ScenarioSuperpowerInitialResearch&,
                           const ScenarioSuperpowerInitialResearch&) = default;
};

}  // namespace Quorvel::Superpowers
