#pragma once

#include "Bots/Perception/IValuePerception.h"

namespace Quorvel::Bots::Perception {

// The raw facts of one tile (a nation, or a country that is not one) as one beholder saw them,
// and the value made of them. A snapshot: nothing changes it after it is made.
class INationValuePerception : public IValuePerception {
public:
    virtual int CountryGraphId() const = 0;
    // The owner's superpower id; -1 for a tile that is not a nation.
    virtual int Owner() const = 0;
    virtual bool WasDestroyed() const = 0;
    virtual bool IsCapital() const = 0;
    virtual float HitPoints() const = 0;
    // Graph neighbours of the tile.
    virtual int TilesAdjacency() const = 0;
    // Neighbours that are not nations.
    virtual int CountriesAdjacency() const = 0;
    // Neighbours that are nations of the beholder.
    virtual int SelfAdjacency() const = 0;
    // Neighbours that are nations of any other superpower (the tile's own owner included).
    virtual int EnemiesAdjacency() const = 0;
    virtual int AttacksEnRoute() const = 0;
    virtual float ChileFactor() const = 0;
    // (2 x ICBM + IRBM) / 1.5, to the nearest integer.
    virtual int AttackersCount() const = 0;
    // Kinds of regular rocket held at least once.
    virtual int RocketsVariety() const = 0;
    // Cruise rockets held.
    virtual int DefendersCount() const = 0;
    virtual int SiloCapacity() const = 0;
    // The current activity's progress; 1 without one.
    virtual float ActivityProgress() const = 0;
};

}  // namespace Quorvel::Bots::Perception
