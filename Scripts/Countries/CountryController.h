#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "Countries/ICountry.h"
#include "Countries/ICountryController.h"
#include "Data/StaticData.h"
#include "Game/Session/ISession.h"
#include "GameActions/GameActionFactory.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Globe/IGlobeInfo.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Countries {

// Creates the countries of a new match and holds their rules: claiming, damage, stuns and
// blocking.
//
// A stun remembers the state it interrupted in LastState. When it ends while the country is
// still Cobalt, that state comes back; when something else set the state during the stun
// (its owner was removed and the country freed), the country keeps that state.
class CountryController final : public ICountryController,
                                public ICountryInitialization,
                                public ICountryCheats,
                                public Quor::Reactive::IDisposable {
public:
    using CountryFactory = Quor::MVRP::Model::IModelFactory<ICountry, int, glm::vec3, float>;

    CountryController(
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ICountry>> countries,
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers,
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session,
        std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> pointMesh,
        std::shared_ptr<GameActions::GameActionFactory> actionFactory,
        std::shared_ptr<const Globe::IGlobeInfo> globe, std::shared_ptr<const Data::StaticData> staticData,
        std::shared_ptr<CountryFactory> countryFactory);
    ~CountryController() override;
    CountryController(const CountryController&) = delete;
    CountryController& operator=(const CountryController&) = delete;

    void Initialize() override;

    std::shared_ptr<ICountry> GetCountry(int id) override;
    void DealDamage(int id, float damage) override;
    std::shared_ptr<ICountry> PrepareForNation(int countryId, bool asCapital, int superpowerId) override;
    void StunCountry(int countryId, float duration) override;
    void BlockPermanently(int countryId) override;

    bool Immortal() const override { return immortal_; }
    void SetImmortal(bool value) override { immortal_ = value; }

    void Dispose() override;

private:
    struct StunWatch {
        Quor::Reactive::Subscription state;
        Quor::Reactive::Subscription completion;
    };

    void OnCountryAdded(const std::shared_ptr<ICountry>& country);
    void WatchStun(const std::shared_ptr<ICountry>& country);
    void EndStun(ICountry& country);
    void EndWatch(int countryModelId);

    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ICountry>> countries_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers_;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session_;
    std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> pointMesh_;
    std::shared_ptr<GameActions::GameActionFactory> actionFactory_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    std::shared_ptr<const Data::StaticData> staticData_;
    std::shared_ptr<CountryFactory> countryFactory_;
    bool immortal_ = false;
    // Countries by graph id, filled as they enter the storage (they never leave it).
    std::vector<std::weak_ptr<ICountry>> byGraphId_;
    // By country model id.
    std::unordered_map<int, StunWatch> stunWatches_;
    Quor::Reactive::Subscription countryAdded_;
};

}  // namespace Quorvel::Countries
