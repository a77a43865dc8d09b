/*
 * Scores one map tile for a bot by adding capped, weighted terms into an offense, a defense and a
 * production figure. An algorithm reads the facts from the tile's perception, passes each to the
 * calculation, which clamps and weights it, and adds up the answers. Countries and nations share
 * the place terms of the defense and differ in the rest: a country gets flat values where a nation
 * is judged by its rockets and silos. The calculation copies its settings when it is built, and no
 * later call changes state, so the terms can be asked for in any order.
 */
#include "Bots/Perception/TilePerception.h"

#include <utility>

#include "Rockets/WeaponTypeUtility.h"

namespace Quorvel::Bots::Perception {

namespace {

// a below the range, b above it, else x (a NaN stays NaN).
float ClampFloat(float x, float a, float b) {
    // A NaN fails both comparisons and falls through to the last return. It then travels through
    // the sum until AtLeastZero turns the whole figure into 0.
    if (x < a) {
        return a;
    }
    if (x > b) {
        return b;
    }
    return x;
}

// Clamps while the count is still an int, so the comparison with the cap is exact, and converts
// last. With a range of 0 to 5, a count of 7 gives 5.0 and a count of -1 gives 0.0.
float ClampCount(int n, int a, int b) {
    if (n < a) {
        return static_cast<float>(a);
    }
    if (n > b) {
        return static_cast<float>(b);
    }
    return static_cast<float>(n);
}

// The weighted share of the cap that is not used: few neighbours defend well.
float LowShare(int n, int cap, float weight) {
    // Both counts are cast first, because an int division would give 0 for every count from 0 up
    // to just below the cap. With cap 6 and weight 2, two neighbours give (1 - 2/6) * 2, about
    // 1.33; none gives the full 2 and six or more give 0. If count and cap are both 0 the ratio is
    // a NaN, which fails both tests below and also ends as 0.
    const float r = static_cast<float>(n) / static_cast<float>(cap);
    const float factor = r < 0.0f ? 1.0f : 1.0f - (r < 1.0f ? r : 1.0f);
    return factor * weight;
}

// max(0, x), with 0 for a NaN.
float AtLeastZero(float x) {
    // The test must stay in this form: x < 0.0f ? 0.0f : x would let a NaN through.
    return x > 0.0f ? x : 0.0f;
}

// The defense every tile has from where it lies, its health and what flies at it, the terms added
// in this order; a country then adds its flat value, a nation its interceptors.
float PlaceDefense(const ITilePerceptionCalculation& c, const INationValuePerception& p) {
    // Float addition rounds at each step, so another order of the terms can change the last bits
    // of the figure.
    float sum = c.GetLowTilesAdjacencyDefensiveValue(p.TilesAdjacency());
    sum += c.GetLowEnemiesAdjacencyDefensiveValue(p.EnemiesAdjacency());
    sum += c.GetHitPointsDefensiveValue(p.HitPoints());
    sum += c.GetChileFactorDefensiveValue(p.ChileFactor());
    // Added, not subtracted, since the calculation already returns the penalty as a negative
    // number.
    sum += c.GetAttacksEnRouteDefensivePenalty(p.AttacksEnRoute());
    return sum;
}

}  // namespace

// The parameter is empty once it has been moved, so the values are read through settings_, which
// the class declares first and which is therefore ready by then. The list is matched to the fields
// of Values by position alone: two swapped floats would still compile. The settings must not be
// null.
DefaultTilePerceptionCalculation::DefaultTilePerceptionCalculation(
    std::shared_ptr<const ITilePerceptionSettings> settings)
    : settings_(std::move(settings)),
      values_{settings_->CountryFlatOffensiveValue(),
              settings_->CountryFlatDefensiveValue(),
              settings_->CountryFlatProductionValue(),
              settings_->OffendersCap(),
              settings_->OffensiveRocketValue(),
              settings_->TilesAdjacencyCap(),
              settings_->SelfAdjacencyCap(),
              settings_->EnemyAdjacencyCap(),
              settings_->LowTilesAdjacencyDefensiveWeight(),
              settings_->SelfAdjacencyOffensiveWeight(),
              settings_->LowEnemyAdjacencyWeight(),
              settings_->HitPointsCap(),
              settings_->HitPointsWeight(),
              settings_->ChileFactorWeight(),
              settings_->AttacksEnRouteWeight(),
              settings_->DefendersCap(),
              settings_->DefensiveRocketValue(),
              settings_->NeighbourCountriesCap(),
              settings_->CountryNeighbourCountriesWeight(),
              settings_->NationNeighbourCountriesWeight(),
              settings_->UtilisationWeight(),
              settings_->SiloSaturationCap(),
              settings_->SiloSaturationWeight()},
      maxRocketTypes_(static_cast<int>(Rockets::WeaponTypeUtility::RegularRockets.size())) {}

float DefaultTilePerceptionCalculation::CountryFlatOffensiveValue() const {
    return values_.countryFlatOffensive;
}
float DefaultTilePerceptionCalculation::CountryFlatDefensiveValue() const {
    return values_.countryFlatDefensive;
}
float DefaultTilePerceptionCalculation::CountryFlatProductionValue() const {
    return values_.countryFlatProduction;
}
float DefaultTilePerceptionCalculation::GetSelfAdjacencyOffensiveValue(int adjacencyToSelf) const {
    // With the default cap of 3 and weight of 1, five adjacent tiles count as 3.
    return values_.selfAdjacencyOffensiveWeight * ClampCount(adjacencyToSelf, 0, values_.selfAdjacencyCap);
}
float DefaultTilePerceptionCalculation::GetLowTilesAdjacencyDefensiveValue(int tilesAdjacency) const {
    return LowShare(tilesAdjacency, values_.tilesAdjacencyCap, values_.lowTilesAdjacencyDefensiveWeight);
}
float DefaultTilePerceptionCalculation::GetLowEnemiesAdjacencyDefensiveValue(int enemiesAdjacency) const {
    return LowShare(enemiesAdjacency, values_.enemyAdjacencyCap, values_.lowEnemyAdjacencyWeight);
}
float DefaultTilePerceptionCalculation::GetHitPointsDefensiveValue(float hitPoints) const {
    // The cap is also the divisor, so it must be above 0. With the default cap of 50 and weight of
    // 2, 25 hit points give 1, and anything from 50 up gives 2.
    return ClampFloat(hitPoints, 0.0f, values_.hitPointsCap) / values_.hitPointsCap * values_.hitPointsWeight;
}
float DefaultTilePerceptionCalculation::GetChileFactorDefensiveValue(float chileFactor) const {
    return ClampFloat(chileFactor, 0.0f, 1.0f) * values_.chileFactorWeight;
}
float DefaultTilePerceptionCalculation::GetAttacksEnRouteDefensivePenalty(int attacksEnRoute) const {
    // With the default settings this is the one defense term that can go below zero: three attacks
    // give -3.
    return values_.attacksEnRouteWeight * -static_cast<float>(attacksEnRoute);
}
float DefaultTilePerceptionCalculation::GetCountryNeighbourCountriesProductionValue(
    int neighbourCountries) const {
    return values_.countryNeighbourCountriesWeight *
           ClampCount(neighbourCountries, 0, values_.neighbourCountriesCap);
}
float DefaultTilePerceptionCalculation::GetNationNeighbourCountriesProductionValue(
    int neighbourCountries) const {
    // Uses the same cap as the country term, but its own weight.
    return values_.nationNeighbourCountriesWeight *
           ClampCount(neighbourCountries, 0, values_.neighbourCountriesCap);
}
float DefaultTilePerceptionCalculation::GetNationOffensiveRocketsValue(int attackersCount) const {
    // By default two attackers reach the limit of 2 * 3.5 = 7, and a third adds nothing.
    return values_.offensiveRocketValue * ClampCount(attackersCount, 0, values_.offendersCap);
}
float DefaultTilePerceptionCalculation::GetNationRocketsVarietyValue(int rocketKinds) const {
    // Unweighted: each kind is worth one point, up to the number of regular rocket types.
    return ClampCount(rocketKinds, 0, maxRocketTypes_);
}
float DefaultTilePerceptionCalculation::GetNationDefensiveRocketsValue(int defendersCount) const {
    return values_.defensiveRocketValue * ClampCount(defendersCount, 0, values_.defendersCap);
}
float DefaultTilePerceptionCalculation::GetUtilisationProductionValue(float utilisation) const {
    return ClampFloat(utilisation, 0.0f, 1.0f) * values_.utilisationWeight;
}
float DefaultTilePerceptionCalculation::GetSiloSaturationProductionValue(float siloSaturation) const {
    // GetProduction passes a share from 0 to 1, so at the default weight full silos are worth 4.
    return ClampFloat(siloSaturation, 0.0f, static_cast<float>(values_.siloSaturationCap)) *
           values_.siloSaturationWeight;
}

float CountryPerceptionAlgorithm::GetOffense(const INationValuePerception& p) const {
    const auto& c = *calculation_;
    // With the default settings a country with two adjacent tiles of its own gets 2 + 7 = 9.
    return AtLeastZero(c.GetSelfAdjacencyOffensiveValue(p.SelfAdjacency()) + c.CountryFlatOffensiveValue());
}

float CountryPerceptionAlgorithm::GetDefense(const INationValuePerception& p) const {
    // The floor comes after the flat value, so that value can still make up for attacks en route.
    return AtLeastZero(PlaceDefense(*calculation_, p) + calculation_->CountryFlatDefensiveValue());
}

float CountryPerceptionAlgorithm::GetProduction(const INationValuePerception& p) const {
    const auto& c = *calculation_;
    return AtLeastZero(c.GetCountryNeighbourCountriesProductionValue(p.CountriesAdjacency()) +
                       c.CountryFlatProductionValue());
}

float NationPerceptionAlgorithm::GetOffense(const INationValuePerception& p) const {
    const auto& c = *calculation_;
    float sum = c.GetSelfAdjacencyOffensiveValue(p.SelfAdjacency());
    sum += c.GetNationOffensiveRocketsValue(p.AttackersCount());
    sum += c.GetNationRocketsVarietyValue(p.RocketsVariety());
    return AtLeastZero(sum);
}

float NationPerceptionAlgorithm::GetDefense(const INationValuePerception& p) const {
    return AtLeastZero(PlaceDefense(*calculation_, p) +
                       calculation_->GetNationDefensiveRocketsValue(p.DefendersCount()));
}

float NationPerceptionAlgorithm::GetProduction(const INationValuePerception& p) const {
    const auto& c = *calculation_;
    // The filled share of the silos, counted in rockets.
    const long long held = static_cast<long long>(p.AttackersCount()) + p.DefendersCount();
    const int capacity = p.SiloCapacity();
    // The two counts were added as long long because their int sum could overflow. A negative
    // total counts as empty, and rockets beyond the capacity do not push the share above 1.
    const long long filled = held < 0 ? 0 : (held > capacity ? capacity : held);
    // The divisor is at least 1, so a nation without silo capacity gets 0 and not a division by
    // zero. Three rockets in four places give 0.75.
    const float saturation = static_cast<float>(filled) / static_cast<float>(capacity > 1 ? capacity : 1);
    float sum = c.GetNationNeighbourCountriesProductionValue(p.CountriesAdjacency());
    // The less of its activity a nation has completed, the more this adds: a progress of 0.25
    // counts as 0.75.
    sum += c.GetUtilisationProductionValue(1.0f - p.ActivityProgress());
    sum += c.GetSiloSaturationProductionValue(saturation);
    return AtLeastZero(sum);
}

}  // namespace Quorvel::Bots::Perception
