#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Countries/ICountryController.h"
#include "GameActions/GameActionFactory.h"
#include "Superweapons/NationFire/INationFire.h"
#include "Superweapons/NationFire/INationsFireController.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Superweapons::NationFire {

// The burning nations: each explodes after "InitialBurningDuration" and then after every
// "ConsequentBurningDuration"; an explosion costs its country max hit points ÷
// "ExplosionsToDestroyNation" and one rocket, and the fire goes out when no rocket is left or
// its nation is gone. A nation burns at most once at a time, fires rebuilt from a saved match
// included.
class NationsFireController final : public INationsFireController,
                                    public Quor::QuorTime::Update::IUpdateable,
                                    public Quor::Reactive::IDisposable {
public:
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;
    using FireStorage = Quor::MVRP::Storage::IEntitiesStorage<INationFire>;
    using FireFactory = Quor::MVRP::Model::IModelFactory<INationFire, std::shared_ptr<Nations::INation>>;

    struct Durations {
        float InitialBurning = 0.0f;
        float ConsequentBurning = 0.0f;
        // At least 1.
        int ExplosionsToDestroyNation = 1;
    };

    struct Services {
        std::shared_ptr<NationStorage> Nations;
        std::shared_ptr<FireStorage> Fires;
        std::shared_ptr<FireFactory> Factory;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<Countries::ICountryController> Countries;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
    };

    NationsFireController(Services services, Durations durations);
    ~NationsFireController() override;

    void SetNationsOnFire(const std::vector<int>& graphIds) override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    // Whether a fire burns on the country now.
    bool IsBurning(int graphId) const { return burning_.contains(graphId); }

private:
    std::shared_ptr<GameActions::IGameAction> NewPeriod(float duration);
    void Explode(const std::shared_ptr<INationFire>& fire);

    Services s_;
    Durations durations_;
    // The countries whose nation burns; each fire's country by the fire's id, so a fire that
    // goes out for any reason frees its country.
    std::unordered_set<int> burning_;
    std::unordered_map<int, int> countryOfFire_;
    std::vector<std::shared_ptr<INationFire>> snapshot_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
    bool subscribed_ = false;
};

}  // namespace Quorvel::Superweapons::NationFire
