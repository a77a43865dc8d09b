#pragma once

#include <vector>

#include "Bots/Perception/SuperpowerStrengthPerception.h"
#include "Bots/PerceptionMap.h"

namespace Quorvel::Bots {

// What a bot keeps of the world between perception ticks; every perception in it was made with
// the bot's superpower id as the beholder.
class IBotMemory {
public:
    using Strength = Perception::SuperpowerStrengthPerception;

    virtual ~IBotMemory() = default;
    virtual int SuperpowerId() const = 0;
    // The mean strength of the superpowers.
    virtual Strength GlobalSituation() const = 0;
    virtual void SetGlobalSituation(Strength value) = 0;
    virtual Strength PreviousOwnSituation() const = 0;
    virtual void SetPreviousOwnSituation(Strength value) = 0;
    virtual Strength OwnSituation() const = 0;
    virtual void SetOwnSituation(Strength value) = 0;
    // Own strength minus the global situation.
    virtual Strength RelationToOthers() const = 0;
    virtual void SetRelationToOthers(Strength value) = 0;
    // Every superpower of the match, the bot's own included.
    virtual std::vector<Strength>& EnemiesPerception() = 0;
    // The tiles next to the bot's nations.
    virtual PerceptionMap& CountriesPerception() = 0;
    // Every nation of every superpower at the last perception tick.
    virtual PerceptionMap& NationsPerception() = 0;
    // The most nations the bot has held.
    virtual int PeakNations() const = 0;
    virtual void SetPeakNations(int value) = 0;
    // The owner of the last best attack target, -1 for none.
    virtual int LastRememberedBestTargetOwner() const = 0;
    virtual void SetLastRememberedBestTargetOwner(int value) = 0;
    // The first EnemiesPerception entry of the superpower, else Empty().
    virtual Strength GetPerceptionOfPower(int superpowerId) const = 0;
};

// What a bot perceives of a superpower now.
class IBotPerception {
public:
    virtual ~IBotPerception() = default;
    virtual Perception::SuperpowerStrengthPerception PerceiveOpponent(int superpowerId) = 0;
    virtual Perception::SuperpowerStrengthPerception PerceiveSelf() = 0;
};

}  // namespace Quorvel::Bots
