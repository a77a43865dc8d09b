/*
 * Turns a tile into a weighted value for one beholder. A request by graph id is resolved to a
 * nation or a country, and each route ends in Value, which gathers the facts, runs the matching
 * formulas on them and multiplies the results by the personality's biases. Neighbours are counted
 * from a cached table of owners while the nation storage is settled, and through the graph id
 * index otherwise. The table and the indexes are shared by all calls and change during them, so
 * calls must not overlap.
 */
#include "Bots/Perception/NationValuePerceptionFactory.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "utilities/Math/FloatToInt.h"

namespace Quorvel::Bots::Perception {

using Rockets::WeaponType;

// A nation without a country stands on no tile and so yields no key.
std::optional<int> NationValuePerceptionFactory::CountryGraphIdOfNation::operator()(
    const Nations::INation& nation) const {
    const auto& country = nation.Country();
    if (!country) {
        return std::nullopt;
    }
    return country->GraphId();
}

NationValuePerceptionFactory::NationValuePerceptionFactory(
    std::shared_ptr<NationStorage> nations, std::shared_ptr<CountryStorage> countries,
    std::shared_ptr<const Globe::IGlobeInfo> globe,
    std::shared_ptr<const Rockets::Offenders::IAttacksEnRouteWatcher> attacksEnRoute,
    std::shared_ptr<const ITilePerceptionCalculation> calculation)
    : nationsStorage_(std::move(nations)),
      countriesStorage_(std::move(countries)),
      globeInfo_(std::move(globe)),
      attacksEnRouteWatcher_(std::move(attacksEnRoute)),
      nationsByGraphId_(CountryGraphIdOfNation{}),
      countriesByGraphId_(GraphIdOfCountry{}),
      countryPerceptionAlgorithm_(calculation),
      nationPerceptionAlgorithm_(calculation) {}

INationValuePerceptionFactory::Result NationValuePerceptionFactory::Create(
    int beholder, int countryId, const Personalities::IBotPersonality& personality) {
    // Nations are looked up first because a tile with a nation has a country as well: asking the
    // countries first would value it without its silos, owner or activity.
    if (const auto* nation = nationsByGraphId_.Find(*nationsStorage_, countryId)) {
        return Create(beholder, **nation, personality);
    }
    if (const auto* country = countriesByGraphId_.Find(*countriesStorage_, countryId)) {
        return Create(beholder, **country, personality);
    }
    throw std::invalid_argument(
        fmt::format("Nation value perception: requested country {0} does not exist!", countryId));
}

INationValuePerceptionFactory::Result NationValuePerceptionFactory::Create(
    int beholder, const Countries::ICountry& country, const Personalities::IBotPersonality& personality) {
    // The null nation is what makes this a plain country: owner -1, no rockets, no silo capacity
    // and never a capital.
    return Value(beholder, country, nullptr, countryPerceptionAlgorithm_, personality);
}

INationValuePerceptionFactory::Result NationValuePerceptionFactory::Create(
    int beholder, const Nations::INation& nation, const Personalities::IBotPersonality& personality) {
    const auto& country = nation.Country();
    if (!country) {
        // The graph id, the hit points and the neighbours all come from the country, so there is
        // nothing to value without one.
        throw std::invalid_argument("Nation value perception: a nation without a country has no tile");
    }
    return Value(beholder, *country, &nation, nationPerceptionAlgorithm_, personality);
}

INationValuePerceptionFactory::Result NationValuePerceptionFactory::Value(
    int beholder, const Countries::ICountry& country, const Nations::INation* nation,
    const ITilePerceptionAlgorithm& algorithm, const Personalities::IBotPersonality& personality) {
    auto perception =
        std::make_shared<NationValuePerception>(country.GraphId(), nation ? nation->Owner() : -1);
    // Must come before the formulas, which take their input from this same object. Each raw result
    // is then scaled by its own bias: an offense of 4 with a bias of 1.5 is stored as 6.
    InitializePerception(*perception, beholder, country, nation);
    perception->SetOffense(algorithm.GetOffense(*perception) * personality.OffensiveBias());
    perception->SetDefense(algorithm.GetDefense(*perception) * personality.DefensiveBias());
    perception->SetProduction(algorithm.GetProduction(*perception) * personality.ProductionBias());
    return perception;
}

const std::vector<int>* NationValuePerceptionFactory::Owners() {
    const std::uint64_t revision = nationsStorage_->Revision();
    // An odd revision marks a list in the middle of a change, so no table is built or served from
    // it.
    if (revision % 2 != 0) {
        return nullptr;
    }
    // The stored revision starts at 1, which no even revision equals, so the first call that gets
    // here builds the table. Later calls reuse it until the revision moves.
    if (revision != ownersRevision_) {
        owners_.assign(globeInfo_->Tiles().size(), -1);
        // Backwards, so that the first nation of the list on a country is the one kept.
        const auto& list = nationsStorage_->Entities();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const auto& nation = *it;
            if (!nation || !nation->Country()) {
                continue;
            }
            const int graphId = nation->Country()->GraphId();
            // A graph id outside the globe's tiles has no slot and is skipped.
            if (graphId >= 0 && static_cast<std::size_t>(graphId) < owners_.size()) {
                // With nations A and B on tile 7 in that order, B is written first and A then
                // replaces it.
                owners_[static_cast<std::size_t>(graphId)] = nation->Owner();
            }
        }
        ownersRevision_ = revision;
    }
    return &owners_;
}

// Sorts the neighbours into the beholder's own nations, other nations and the rest. The rest is
// found by subtraction: 5 neighbours with 2 own and 1 enemy nation leave 2 countries.
NationValuePerceptionFactory::AdjacencyInfo NationValuePerceptionFactory::GetNeighbouringCountries(
    const Countries::ICountry& country, int beholder) {
    const auto& neighbours = globeInfo_->Graph()[country.GraphId()];
    AdjacencyInfo info;
    int nations = 0;
    // The table turns each neighbour into one array read instead of an index lookup.
    if (const auto* owners = Owners()) {
        for (const int id : neighbours) {
            const int owner = id >= 0 && static_cast<std::size_t>(id) < owners->size()
                                  ? (*owners)[static_cast<std::size_t>(id)]
                                  : -1;
            if (owner < 0) {
                continue;
            }
            ++nations;
            if (owner == beholder) {
                ++info.Self;
            } else {
                ++info.Enemies;
            }
        }
        info.Countries = static_cast<int>(neighbours.size()) - nations;
        return info;
    }
    // The same count through the index, for the time when the table is not available.
    for (const int id : neighbours) {
        const auto* nation = nationsByGraphId_.Find(*nationsStorage_, id);
        if (nation == nullptr) {
            continue;
        }
        ++nations;
        if ((*nation)->Owner() == beholder) {
            ++info.Self;
        } else {
            ++info.Enemies;
        }
    }
    info.Countries = static_cast<int>(neighbours.size()) - nations;
    return info;
}

void NationValuePerceptionFactory::InitializePerception(NationValuePerception& perception, int beholder,
                                                        const Countries::ICountry& country,
                                                        const Nations::INation* nation) {
    const int graphId = country.GraphId();
    const auto& neighbours = globeInfo_->Graph()[graphId];
    perception.SetTilesAdjacency(static_cast<int>(neighbours.size()));
    const AdjacencyInfo adjacency = GetNeighbouringCountries(country, beholder);
    perception.SetSelfAdjacency(adjacency.Self);
    perception.SetEnemiesAdjacency(adjacency.Enemies);
    perception.SetCountriesAdjacency(adjacency.Countries);

    // For a plain country the rocket fields are not written, so they keep the zeros of a newly
    // made object, which is what Value passes in.
    if (nation != nullptr) {
        const auto& silos = *nation->Silos();
        // Total counts, not just the ready rockets. For an imagined nation the two agree, because
        // its silos hold ready rockets only.
        const int cruise = silos.GetRockets(WeaponType::Cruise).TotalCount();
        const int icbm = silos.GetRockets(WeaponType::ICBM).TotalCount();
        const int irbm = silos.GetRockets(WeaponType::IRBM).TotalCount();
        perception.SetRocketsVariety((cruise > 0 ? 1 : 0) + (icbm > 0 ? 1 : 0) + (irbm > 0 ? 1 : 0));
        perception.SetDefendersCount(cruise);
        // Summed in floats: silo counts are bounded far below where that loses a unit.
        const float weighted = (2.0f * static_cast<float>(icbm) + static_cast<float>(irbm)) / 1.5f;
        // An ICBM weighs 4/3 and an IRBM 2/3. Two ICBMs and one IRBM give (4 + 1) / 1.5 = 3.33,
        // stored as 3, while a single IRBM gives 0.67, stored as 1.
        perception.SetAttackersCount(Quor::QuorUtilities::Science::RoundHalfToEvenInt(weighted));
    }

    perception.SetHitPoints(country.HitPoints());
    perception.SetWasDestroyed(country.WasDestroyed());
    perception.SetIsCapital(nation != nullptr && nation->IsCapital());
    // Without a watcher the tile counts as having no attacks on the way.
    perception.SetAttacksEnRoute(
        attacksEnRouteWatcher_ ? attacksEnRouteWatcher_->GetNumberOfAttacksOnCountry(graphId) : 0);
    perception.SetChileFactor(globeInfo_->Tiles().at(static_cast<std::size_t>(graphId))->ChileFactor());

    if (nation != nullptr) {
        perception.SetSiloCapacity(nation->SiloCapacity());
        const auto& activity = nation->Activity();
        // A nation with no activity reads as 1, the same as a finished one.
        perception.SetActivityProgress(activity ? activity->Progress() : 1.0f);
    } else {
        perception.SetSiloCapacity(0);
        perception.SetActivityProgress(1.0f);
    }
}

}  // namespace Quorvel::Bots::Perception
