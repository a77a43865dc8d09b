#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Research/ResearchType.h"
#include "Superpowers/SuperpowerNationData.h"

namespace Quorvel::Superpowers {

// The authored catalogue entry of one superpower.
class ISuperpowerData {
public:
    virtual ~ISuperpowerData() = default;
    // Unique: the key in saves, storages, bot set-ups and the match description.
    virtual int SuperpowerId() const = 0;
    // The starting countries; entry 0 is the capital.
    virtual const std::vector<SuperpowerNationData>& InitialCountries() const = 0;
    // Graph id of entry 0 of InitialCountries, or -1 without any.
    virtual int CapitalCountry() const = 0;
    // The term key of its name, and the key unlocks, achievements and bindings use.
    virtual const std::string& Name() const = 0;
    // The emblem's sprite name.
    virtual const std::string& Icon() const = 0;
    // Its nations' colours by day and on the night side.
    virtual glm::vec4 Color() const = 0;
    virtual glm::vec4 NightColor() const = 0;
    // The term key of the difficulty text of the selection screen.
    virtual const std::string& Difficulty() const = 0;
    // The starting level on a research path; 0 for a path without an entry.
    virtual int GetInitialResearchLevel(Research::ResearchType type) const = 0;
};

}  // namespace Quorvel::Superpowers
