#pragma once

#include <memory>
#include <vector>

#include "Superpowers/ISuperpower.h"

namespace Quorvel::Diplomacy {

// A pact between superpowers.
class ITreaty {
public:
    virtual ~ITreaty() = default;
    virtual std::vector<std::shared_ptr<Superpowers::ISuperpower>> ParticipatingPowers() const = 0;
};

// The pacts of a match.
class IWorldDiplomacy {
public:
    virtual ~IWorldDiplomacy() = default;
    // The treaty that holds the superpower, or null.
    virtual std::shared_ptr<ITreaty> GetPowersTreaty(const Superpowers::ISuperpower& superpower) const = 0;
};

// Makes the world diplomacy of a new match.
class IWorldDiplomacyFactory {
public:
    virtual ~IWorldDiplomacyFactory() = default;
    virtual std::shared_ptr<IWorldDiplomacy> Create() = 0;
};

}  // namespace Quorvel::Diplomacy
