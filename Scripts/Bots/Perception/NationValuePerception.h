/*
 * Holds what a bot knows about one tile together with the three figures derived from it. The
 * factory first writes the facts, then passes the same object to the formulas, and last stores
 * their weighted results here. Readers get it through the read-only interface, so the setters are
 * out of their reach.
 */
#pragma once

#include "Bots/Perception/INationValuePerception.h"

namespace Quorvel::Bots::Perception {

// The facts and value of one tile as plain fields; the perception factory fills them.
class NationValuePerception final : public INationValuePerception {
public:
    // The tile and its owner have no setters and stay fixed for the object's life. The factory
    // passes -1 as the owner when it values a tile as a plain country.
    NationValuePerception(int countryGraphId, int owner) : countryGraphId_(countryGraphId), owner_(owner) {}

    // Summed on each call, so it follows later setter calls: 2 + 3 + 1.5 gives 6.5. One NaN figure
    // makes the whole sum NaN, which ranks below every number.
    float Overall() const override { return defense_ + offense_ + production_; }
    float Defense() const override { return defense_; }
    float Offense() const override { return offense_; }
    float Production() const override { return production_; }
    int CountryGraphId() const override { return countryGraphId_; }
    int Owner() const override { return owner_; }
    bool WasDestroyed() const override { return wasDestroyed_; }
    bool IsCapital() const override { return isCapital_; }
    float HitPoints() const override { return hitPoints_; }
    int TilesAdjacency() const override { return tilesAdjacency_; }
    int CountriesAdjacency() const override { return countriesAdjacency_; }
    int SelfAdjacency() const override { return selfAdjacency_; }
    int EnemiesAdjacency() const override { return enemiesAdjacency_; }
    int AttacksEnRoute() const override { return attacksEnRoute_; }
    float ChileFactor() const override { return chileFactor_; }
    int AttackersCount() const override { return attackersCount_; }
    int RocketsVariety() const override { return rocketsVariety_; }
    int DefendersCount() const override { return defendersCount_; }
    int SiloCapacity() const override { return siloCapacity_; }
    float ActivityProgress() const override { return activityProgress_; }

    void SetDefense(float value) { defense_ = value; }
    void SetOffense(float value) { offense_ = value; }
    void SetProduction(float value) { production_ = value; }
    void SetWasDestroyed(bool value) { wasDestroyed_ = value; }
    void SetIsCapital(bool value) { isCapital_ = value; }
    void SetHitPoints(float value) { hitPoints_ = value; }
    void SetTilesAdjacency(int value) { tilesAdjacency_ = value; }
    void SetCountriesAdjacency(int value) { countriesAdjacency_ = value; }
    void SetSelfAdjacency(int value) { selfAdjacency_ = value; }
    void SetEnemiesAdjacency(int value) { enemiesAdjacency_ = value; }
    void SetAttacksEnRoute(int value) { attacksEnRoute_ = value; }
    void SetChileFactor(float value) { chileFactor_ = value; }
    void SetAttackersCount(int value) { attackersCount_ = value; }
    void SetRocketsVariety(int value) { rocketsVariety_ = value; }
    void SetDefendersCount(int value) { defendersCount_ = value; }
    void SetSiloCapacity(int value) { siloCapacity_ = value; }
    void SetActivityProgress(float value) { activityProgress_ = value; }

private:
    int countryGraphId_;
    int owner_;
    float defense_ = 0.0f;
    float offense_ = 0.0f;
    float production_ = 0.0f;
    bool wasDestroyed_ = false;
    bool isCapital_ = false;
    float hitPoints_ = 0.0f;
    // In an object filled by the factory, this total equals the country, self and enemy
    // adjacencies added together.
    int tilesAdjacency_ = 0;
    int countriesAdjacency_ = 0;
    int selfAdjacency_ = 0;
    int enemiesAdjacency_ = 0;
    int attacksEnRoute_ = 0;
    float chileFactor_ = 0.0f;
    // A weighted and rounded figure when the factory fills it, not a plain count of rockets.
    int attackersCount_ = 0;
    // How many of the three rocket types are present, from 0 to 3, however many rockets there are
    // of each.
    int rocketsVariety_ = 0;
    int defendersCount_ = 0;
    int siloCapacity_ = 0;
    // Starts at 1 rather than 0, since the factory uses 1 for a tile with no activity going on.
    float activityProgress_ = 1.0f;
};

}  // namespace Quorvel::Bots::Perception
