#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Countries/ICountryController.h"
#include "Countries/Visuals/INationOwners.h"
#include "Nations/INation.h"
#include "Nations/NationSilos.h"
#include "Nations/StunSlowdowns.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "mvrp/Storage/StorageIndex.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/Subscription.h"

namespace Quorvel::Nations {

// Makes the six commands of a new nation; a maker left empty gives the nation no such
// command (its subsystem is not part of the match).
struct NationCommandFactories {
    template <class T>
    using Maker = std::function<std::shared_ptr<T>(const std::shared_ptr<INation>&)>;

    Maker<Rockets::IAttackCommand> Attack;
    Maker<Expanding::IExpandCommand> Expand;
    Maker<Constructions::IBuildCommand> Build;
    Maker<Quor::MVRP::Command::ICommand> Deconstruct;
    Maker<Quor::MVRP::Command::IValidatingCommand> QuickDefend;
    Maker<Rockets::IManualDefendCommand> ManualDefend;
};

// Turns countries into nations and back. Each nation gets its commands; it is disposed when
// its country is destroyed; its activity slows down by 1 while its country is stunned (an
// idle nation takes the stun itself as its activity); its country's busy flag follows its
// activity, and its silo capacity follows its owner's capacity and its country's health.
class NationsController final : public INationsController,
                                public Countries::Visuals::INationOwners,
                                public Quor::Reactive::IDisposable {
public:
    using NationFactory = Quor::MVRP::Model::IModelFactory<INation, std::shared_ptr<Countries::ICountry>,
                                                           std::shared_ptr<NationSilos>, int>;

    NationsController(
        std::shared_ptr<NationFactory> factory,
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<INation>> nations,
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers,
        std::shared_ptr<Countries::ICountryController> countries, NationCommandFactories commands,
        std::shared_ptr<StunSlowdowns> slowdowns);
    ~NationsController() override;
    NationsController(const NationsController&) = delete;
    NationsController& operator=(const NationsController&) = delete;

    std::shared_ptr<INation> GetNationByCountryId(int countryId) override;
    bool HasNationOn(int countryId) override { return byCountry_.Find(*nations_, countryId) != nullptr; }
    std::optional<int> OwnerOfNationOn(int graphId) const override;
    std::shared_ptr<INation> ClaimCapital(int superpowerId, int countryId) override;
    std::shared_ptr<INation> ClaimNation(int superpowerId, int countryId) override;

    // ceil((owner capacity, + 1 for a capital) x hit points / maximum hit points); 0 when the
    // maximum is 0.
    static int CapacityFor(int ownerCapacity, bool isCapital, float hitPoints, float maxHitPoints);

    void Dispose() override;

private:
    using CountryIndex = Quor::MVRP::Storage::StorageIndex<INation, std::optional<int> (*)(const INation&)>;

    // The country's graph id, or none without a country.
    static std::optional<int> CountryKey(const INation& nation);
    std::shared_ptr<INation> Claim(int superpowerId, int countryId, bool asCapital);
    void OnNationAdded(const std::shared_ptr<INation>& nation);
    void OnNationRemoved(const std::shared_ptr<INation>& nation);
    void AttachCommands(const std::shared_ptr<INation>& nation);
    void OnStunChanged(INation& nation, const std::shared_ptr<GameActions::IGameAction>& stun);
    void OnStunLoaded(INation& nation);
    void RefreshCapacity(INation& nation, const Superpowers::ISuperpower& owner);

    std::shared_ptr<NationFactory> factory_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<INation>> nations_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers_;
    std::shared_ptr<Countries::ICountryController> countries_;
    NationCommandFactories commands_;
    std::shared_ptr<StunSlowdowns> slowdowns_;
    // Expansion asks for the nation on a country for every candidate it weighs.
    mutable CountryIndex byCountry_{&CountryKey};
    Quor::Reactive::KeyedSubscriptions<int> watches_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::Nations
