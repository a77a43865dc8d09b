/*
 * Declares the controller that runs silo work from start to settlement. The start methods hand
 * back the action for the caller to track, while the outcome is handled privately through
 * subscriptions to the stored records. Those subscriptions are the only state it changes in
 * itself; counts live in the silos and progress in the actions.
 */
#pragma once

#include <memory>

#include "Constructions/IConstructionAction.h"
#include "Constructions/IConstructionController.h"
#include "Data/StaticData.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "GameActions/GameActionFactory.h"
#include "Rockets/IRocketsRepository.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/Subscription.h"

namespace Quorvel::Constructions {

// Building and dismantling rockets as timed actions. The rockets a record covers sit in the
// silo as under construction or under deconstruction while it runs; completion moves them
// on, and a cancelled action gives back what it had reserved.
class ConstructionController final : public IConstructionController, public Quor::Reactive::IDisposable {
public:
    using RecordFactory = Quor::MVRP::Model::IModelFactory<IConstructionAction, Rockets::WeaponType,
                                                           std::shared_ptr<Nations::INation>, int,
                                                           std::shared_ptr<GameActions::IGameAction>>;

    // stateOfWar may be null, and the peace flags are then left alone. The other dependencies are
    // used without a test and must be present.
    ConstructionController(
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IConstructionAction>> records,
        std::shared_ptr<RecordFactory> recordFactory,
        std::shared_ptr<GameActions::GameActionFactory> actionFactory,
        std::shared_ptr<const Rockets::IRocketsRepository> rockets,
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>> stateOfWar,
        std::shared_ptr<const Data::StaticData> staticData);
    // Calls Dispose, so the subscriptions also end when nobody disposed the controller explicitly.
    ~ConstructionController() override;
    // Not copyable, because the subscriptions capture the address of this object.
    ConstructionController(const ConstructionController&) = delete;
    ConstructionController& operator=(const ConstructionController&) = delete;

    // Does not check silo space or research itself beyond cutting the amount to the free space,
    // which can leave a batch of 0. ConstructCommand makes those checks beforehand.
    std::shared_ptr<GameActions::IGameAction> StartConstruction(
        Superpowers::ISuperpower& power, const std::shared_ptr<Nations::INation>& nation,
        Rockets::WeaponType constructedWeapon) override;
    std::shared_ptr<GameActions::IGameAction> StartDeconstruction(
        const std::shared_ptr<Nations::INation>& nation) override;

    void Dispose() override;

private:
    // Runs for each record the storage announces and sets up its watch.
    void ConstructionAdded(const std::shared_ptr<IConstructionAction>& record);
    static Rockets::Silo* SiloOf(const IConstructionAction& record);

    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IConstructionAction>> records_;
    std::shared_ptr<RecordFactory> recordFactory_;
    std::shared_ptr<GameActions::GameActionFactory> actionFactory_;
    std::shared_ptr<const Rockets::IRocketsRepository> rockets_;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>> stateOfWar_;
    std::shared_ptr<const Data::StaticData> staticData_;
    // Handlers for each live record, keyed by record id.
    Quor::Reactive::KeyedSubscriptions<int> watches_;
    // The subscription that feeds ConstructionAdded.
    Quor::Reactive::Subscription added_;
};

}  // namespace Quorvel::Constructions
