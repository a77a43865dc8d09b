#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Nations/INation.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/ISuperpowersController.h"
#include "UiSystem/IAnnouncer.h"
#include "UiSystem/SuperpowerAnnouncementData.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superpowers {

// Adds superpowers to a match and keeps every superpower of the storage (new or loaded)
// consistent: silo capacity and rocket levels follow its blackboard, it gets its diplomacy
// commands, it falls when its last nation is gone, and a fallen superpower frees its
// countries.
class SuperpowersController final : public ISuperpowersController, public Quor::Reactive::IDisposable {
public:
    using PowerFactory = Quor::MVRP::Model::IModelFactory<ISuperpower, std::shared_ptr<const ISuperpowerData>,
                                                          std::vector<Rockets::WeaponType>>;
    using AbilitiesFactory = Quor::MVRP::Model::IModelFactory<Abilities::ISuperpowerAbilities, int>;
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>;
    using Announcer = UiSystem::IAnnouncer<UiSystem::SuperpowerAnnouncementData>;

    // What the services of other subsystems give a superpower; any may be missing (that
    // subsystem is not in the match).
    struct Services {
        // The pact commands of a superpower (by its id, and the superpower itself).
        std::function<std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>>(int)> negotiate;
        std::function<std::shared_ptr<Quor::MVRP::Command::ICommand>(const std::shared_ptr<ISuperpower>&)>
            leavePact;
        // Creates the research state of a superpower joining a new match (by its id).
        std::function<void(int)> createResearch;
        // Announces that a superpower lost its last nation.
        std::shared_ptr<Announcer> destructionAnnouncer;
    };

    SuperpowersController(std::shared_ptr<PowerFactory> factory,
                          std::shared_ptr<AbilitiesFactory> abilitiesFactory,
                          std::shared_ptr<Nations::INationsController> nationsController,
                          std::shared_ptr<Storage> powersStorage, Services services);
    ~SuperpowersController() override;

    std::shared_ptr<ISuperpower> AddSuperpower(const std::shared_ptr<const ISuperpowerData>& data,
                                               const std::vector<Rockets::WeaponType>& superweapons) override;

    void Dispose() override;

private:
    void OnSuperpowerAdded(const std::shared_ptr<ISuperpower>& power);
    static void OnBlackboardModified(ISuperpower& power);
    void OnSuperpowerDestroyed(ISuperpower& power);
    static void OnPowerKilled(ISuperpower& power);
    static void OnNationDisposing(ISuperpower& power, Nations::INation& nation);

    std::shared_ptr<PowerFactory> factory_;
    std::shared_ptr<AbilitiesFactory> abilitiesFactory_;
    std::shared_ptr<Nations::INationsController> nationsController_;
    std::shared_ptr<Storage> powersStorage_;
    Services services_;
    Quor::Reactive::CompositeDisposable disposable_;
    Quor::Reactive::Subscription added_;
};

}  // namespace Quorvel::Superpowers
