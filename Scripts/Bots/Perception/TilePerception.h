/*
 * Declares the three layers that turn a tile's facts into figures: settings supply caps and
 * weights, a calculation turns one fact into one term, and an algorithm chooses the terms and adds
 * them up. Each layer holds the one below through a shared pointer to const, so a single settings
 * or calculation object can serve several users. Build them from the bottom up, since each
 * constructor takes the finished layer beneath it. Other numbers need only another settings class,
 * while a change in which facts count belongs in an algorithm.
 */
#pragma once

#include <memory>
#include <utility>

#include "Bots/Perception/INationValuePerception.h"

namespace Quorvel::Bots::Perception {

// The caps and weights of the tile formulas.
class ITilePerceptionSettings {
public:
    virtual ~ITilePerceptionSettings() = default;
    // The three flat values go to countries alone; the nation formulas do not ask for them.
    virtual float CountryFlatOffensiveValue() const = 0;
    virtual float CountryFlatDefensiveValue() const = 0;
    virtual float CountryFlatProductionValue() const = 0;
    // A cap limits how many items count: attackers beyond this one leave the offense as it is.
    virtual int OffendersCap() const = 0;
    virtual float OffensiveRocketValue() const = 0;
    // This cap and EnemyAdjacencyCap are divisors in the low-adjacency terms and must be above 0,
    // whereas SelfAdjacencyCap is just an upper limit.
    virtual int TilesAdjacencyCap() const = 0;
    virtual int SelfAdjacencyCap() const = 0;
    virtual int EnemyAdjacencyCap() const = 0;
    virtual float LowTilesAdjacencyDefensiveWeight() const = 0;
    virtual float SelfAdjacencyOffensiveWeight() const = 0;
    virtual float LowEnemyAdjacencyWeight() const = 0;
    // Hit points are divided by this, so it must be above 0.
    virtual float HitPointsCap() const = 0;
    virtual float HitPointsWeight() const = 0;
    virtual float ChileFactorWeight() const = 0;
    // Must not be negative: the calculation itself turns the sign, and a negative weight would
    // make attacks en route raise the defense.
    virtual float AttacksEnRouteWeight() const = 0;
    virtual int DefendersCap() const = 0;
    virtual float DefensiveRocketValue() const = 0;
    // One cap for both production terms; only the weights differ between a country and a nation.
    virtual int NeighbourCountriesCap() const = 0;
    virtual float CountryNeighbourCountriesWeight() const = 0;
    virtual float NationNeighbourCountriesWeight() const = 0;
    virtual float UtilisationWeight() const = 0;
    virtual int SiloSaturationCap() const = 0;
    virtual float SiloSaturationWeight() const = 0;
};

// The game's values, fixed in code.
class DefaultTilePerceptionSettings final : public ITilePerceptionSettings {
public:
    // Equal to what a nation earns with two attackers, 2 * 3.5. Changing one side alone shifts how
    // bots compare countries with nations.
    float CountryFlatOffensiveValue() const override { return 7.0f; }
    // Equal to a nation's two counted defenders, 2 * 2.0.
    float CountryFlatDefensiveValue() const override { return 4.0f; }
    float CountryFlatProductionValue() const override { return 0.0f; }
    int OffendersCap() const override { return 2; }
    float OffensiveRocketValue() const override { return 3.5f; }
    int TilesAdjacencyCap() const override { return 6; }
    int SelfAdjacencyCap() const override { return 3; }
    int EnemyAdjacencyCap() const override { return 3; }
    // Spread over the cap of 6, each adjacent tile takes 2 / 6, about 0.33, off the defense.
    float LowTilesAdjacencyDefensiveWeight() const override { return 2.0f; }
    float SelfAdjacencyOffensiveWeight() const override { return 1.0f; }
    float LowEnemyAdjacencyWeight() const override { return 1.0f; }
    float HitPointsCap() const override { return 50.0f; }
    // With the cap of 50, every 25 hit points up to it add one point.
    float HitPointsWeight() const override { return 2.0f; }
    float ChileFactorWeight() const override { return 1.0f; }
    float AttacksEnRouteWeight() const override { return 1.0f; }
    int DefendersCap() const override { return 2; }
    float DefensiveRocketValue() const override { return 2.0f; }
    int NeighbourCountriesCap() const override { return 5; }
    // Twice the nation weight: three neighbouring countries are worth 6 to a country and 3 to a
    // nation.
    float CountryNeighbourCountriesWeight() const override { return 2.0f; }
    float NationNeighbourCountriesWeight() const override { return 1.0f; }
    float UtilisationWeight() const override { return 1.0f; }
    int SiloSaturationCap() const override { return 5; }
    // Full silos weigh as much in a nation's production as four neighbouring countries.
    float SiloSaturationWeight() const override { return 4.0f; }
};

// The capped, weighted terms the tile formulas add up; pure functions of their argument.
class ITilePerceptionCalculation {
public:
    virtual ~ITilePerceptionCalculation() = default;
    virtual float CountryFlatOffensiveValue() const = 0;
    virtual float CountryFlatDefensiveValue() const = 0;
    virtual float CountryFlatProductionValue() const = 0;
    // Grows with the count up to its cap, unlike the next two terms, which are highest at a count
    // of 0 and shrink to 0 at their caps.
    virtual float GetSelfAdjacencyOffensiveValue(int adjacencyToSelf) const = 0;
    virtual float GetLowTilesAdjacencyDefensiveValue(int tilesAdjacency) const = 0;
    virtual float GetLowEnemiesAdjacencyDefensiveValue(int enemiesAdjacency) const = 0;
    virtual float GetHitPointsDefensiveValue(float hitPoints) const = 0;
    virtual float GetChileFactorDefensiveValue(float chileFactor) const = 0;
    // Returns the penalty with its sign, so callers add it like any other term.
    virtual float GetAttacksEnRouteDefensivePenalty(int attacksEnRoute) const = 0;
    virtual float GetCountryNeighbourCountriesProductionValue(int neighbourCountries) const = 0;
    virtual float GetNationNeighbourCountriesProductionValue(int neighbourCountries) const = 0;
    virtual float GetNationOffensiveRocketsValue(int attackersCount) const = 0;
    virtual float GetNationRocketsVarietyValue(int rocketKinds) const = 0;
    virtual float GetNationDefensiveRocketsValue(int defendersCount) const = 0;
    // Expects a share from 0 to 1; values outside are pulled to the nearer end.
    virtual float GetUtilisationProductionValue(float utilisation) const = 0;
    virtual float GetSiloSaturationProductionValue(float siloSaturation) const = 0;
};

// Answers from the copy of the settings made in the constructor. A settings object whose answers
// changed afterwards would have no effect here; a new calculation is needed for new values.
class DefaultTilePerceptionCalculation final : public ITilePerceptionCalculation {
public:
    // Reads every setting at once through the pointer, which must not be null.
    explicit DefaultTilePerceptionCalculation(std::shared_ptr<const ITilePerceptionSettings> settings);

    float CountryFlatOffensiveValue() const override;
    float CountryFlatDefensiveValue() const override;
    float CountryFlatProductionValue() const override;
    float GetSelfAdjacencyOffensiveValue(int adjacencyToSelf) const override;
    float GetLowTilesAdjacencyDefensiveValue(int tilesAdjacency) const override;
    float GetLowEnemiesAdjacencyDefensiveValue(int enemiesAdjacency) const override;
    float GetHitPointsDefensiveValue(float hitPoints) const override;
    float GetChileFactorDefensiveValue(float chileFactor) const override;
    // Not clamped: every unit en route takes one weighted point.
    float GetAttacksEnRouteDefensivePenalty(int attacksEnRoute) const override;
    float GetCountryNeighbourCountriesProductionValue(int neighbourCountries) const override;
    float GetNationNeighbourCountriesProductionValue(int neighbourCountries) const override;
    float GetNationOffensiveRocketsValue(int attackersCount) const override;
    float GetNationRocketsVarietyValue(int rocketKinds) const override;
    float GetNationDefensiveRocketsValue(int defendersCount) const override;
    float GetUtilisationProductionValue(float utilisation) const override;
    float GetSiloSaturationProductionValue(float siloSaturation) const override;

private:
    // The settings never change, so their values are read once: the terms run several times per
    // tile on every perception.
    struct Values {
        // The order of these fields is the order of the constructor's initializer list. A field
        // added or moved here must be added or moved there too, or later values land in the wrong
        // fields.
        float countryFlatOffensive, countryFlatDefensive, countryFlatProduction;
        int offendersCap;
        float offensiveRocketValue;
        int tilesAdjacencyCap, selfAdjacencyCap, enemyAdjacencyCap;
        float lowTilesAdjacencyDefensiveWeight, selfAdjacencyOffensiveWeight, lowEnemyAdjacencyWeight;
        float hitPointsCap, hitPointsWeight, chileFactorWeight, attacksEnRouteWeight;
        int defendersCap;
        float defensiveRocketValue;
        int neighbourCountriesCap;
        float countryNeighbourCountriesWeight, nationNeighbourCountriesWeight, utilisationWeight;
        int siloSaturationCap;
        float siloSaturationWeight;
    };

    // Must stay declared before values_: members are initialized in the order of declaration, and
    // values_ is read through this pointer.
    std::shared_ptr<const ITilePerceptionSettings> settings_;
    Values values_;
    // The regular rocket types.
    int maxRocketTypes_;
};

// Turns a tile's facts into its three figures, each at least 0 (a NaN sum is 0 too).
class ITilePerceptionAlgorithm {
public:
    virtual ~ITilePerceptionAlgorithm() = default;
    // The floor at 0 applies to the finished sum and not to single terms, so a negative term first
    // eats into the positive ones.
    virtual float GetOffense(const INationValuePerception& perception) const = 0;
    virtual float GetDefense(const INationValuePerception& perception) const = 0;
    virtual float GetProduction(const INationValuePerception& perception) const = 0;
};

// An algorithm holds the calculation given to it, and nothing else.
class CalculatedTilePerception : public ITilePerceptionAlgorithm {
public:
    // The pointer is stored unchecked and the figures dereference it, so it must not be null.
    explicit CalculatedTilePerception(std::shared_ptr<const ITilePerceptionCalculation> calculation)
        : calculation_(std::move(calculation)) {}

protected:
    // Pointer to const: an algorithm can ask for terms but cannot alter a calculation that others
    // may share.
    std::shared_ptr<const ITilePerceptionCalculation> calculation_;
};

// A country that is not a nation: its neighbours and the flat country values.
class CountryPerceptionAlgorithm final : public CalculatedTilePerception {
public:
    using CalculatedTilePerception::CalculatedTilePerception;
    // Ignores rockets altogether; own neighbours and the flat value decide.
    float GetOffense(const INationValuePerception& perception) const override;
    float GetDefense(const INationValuePerception& perception) const override;
    // With the default flat value of 0, this rests on neighbouring countries alone and peaks at 5
    // * 2 = 10.
    float GetProduction(const INationValuePerception& perception) const override;
};

// A nation: its neighbours, rockets, idleness and filled silos.
class NationPerceptionAlgorithm final : public CalculatedTilePerception {
public:
    using CalculatedTilePerception::CalculatedTilePerception;
    // With the default settings own neighbours add up to 3 and attackers up to 7, plus one point
    // for each kind of rocket.
    float GetOffense(const INationValuePerception& perception) const override;
    float GetDefense(const INationValuePerception& perception) const override;
    // By default peaks at 5 for neighbours, 1 for idleness and 4 for full silos, 10 together, the
    // same as a country's peak.
    float GetProduction(const INationValuePerception& perception) const override;
};

}  // namespace Quorvel::Bots::Perception
