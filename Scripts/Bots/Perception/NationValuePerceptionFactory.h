#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Bots/Perception/INationValuePerceptionFactory.h"
#include "Bots/Perception/NationValuePerception.h"
#include "Bots/Perception/TilePerception.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/Offenders/IAttacksEnRouteWatcher.h"
#include "mvrp/Storage/IStorage.h"
#include "mvrp/Storage/StorageIndex.h"

namespace Quorvel::Bots::Perception {

// Gathers the raw facts of a tile from the world and values them with the country or the nation
// formulas. Allocates nothing but its result: the nations and countries are found by graph id
// through indexes that are rebuilt only when their storage's list changes. Not reentrant.
class NationValuePerceptionFactory final : public INationValuePerceptionFactory {
public:
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;
    using CountryStorage = Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>;

    // The neighbours of a tile, counted for one beholder.
    struct AdjacencyInfo {
        int Countries = 0;
        int Enemies = 0;
        int Self = 0;
    };

    NationValuePerceptionFactory(
        std::shared_ptr<NationStorage> nations, std::shared_ptr<CountryStorage> countries,
        std::shared_ptr<const Globe::IGlobeInfo> globe,
        std::shared_ptr<const Rockets::Offenders::IAttacksEnRouteWatcher> attacksEnRoute,
        std::shared_ptr<const ITilePerceptionCalculation> calculation);

    Result Create(int beholder, int countryId, const Personalities::IBotPersonality& personality) override;
    Result Create(int beholder, const Countries::ICountry& country,
                  const Personalities::IBotPersonality& personality) override;
    Result Create(int beholder, const Nations::INation& nation,
                  const Personalities::IBotPersonality& personality) override;

    // The facts alone, without a value (a nation when `nation` is given).
    void InitializePerception(NationValuePerception& perception, int beholder,
                              const Countries::ICountry& country, const Nations::INation* nation);
    AdjacencyInfo GetNeighbouringCountries(const Countries::ICountry& country, int beholder);

private:
    struct CountryGraphIdOfNation {
        std::optional<int> operator()(const Nations::INation& nation) const;
    };
    struct GraphIdOfCountry {
        std::optional<int> operator()(const Countries::ICountry& country) const { return country.GraphId(); }
    };

    // Graph id -> the owner of the nation standing there, -1 for none, for the storage's list as
    // it is now; null while the storage suppresses its notifications (a load), when the index
    // is asked instead.
    const std::vector<int>* Owners();

    Result Value(int beholder, const Countries::ICountry& country, const Nations::INation* nation,
                 const ITilePerceptionAlgorithm& algorithm,
                 const Personalities::IBotPersonality& personality);

    std::shared_ptr<NationStorage> nationsStorage_;
    std::shared_ptr<CountryStorage> countriesStorage_;
    std::shared_ptr<const Globe::IGlobeInfo> globeInfo_;
    std::shared_ptr<const Rockets::Offenders::IAttacksEnRouteWatcher> attacksEnRouteWatcher_;
    Quor::MVRP::Storage::StorageIndex<Nations::INation, CountryGraphIdOfNation> nationsByGraphId_;
    Quor::MVRP::Storage::StorageIndex<Countries::ICountry, GraphIdOfCountry> countriesByGraphId_;
    std::vector<int> owners_;
    std::uint64_t ownersRevision_ = 1;
    CountryPerceptionAlgorithm countryPerceptionAlgorithm_;
    NationPerceptionAlgorithm nationPerceptionAlgorithm_;
};

}  // namespace Quorvel::Bots::Perception
