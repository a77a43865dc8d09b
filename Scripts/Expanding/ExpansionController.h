/*
 * Separates a narrow interface, which ExpandCommand holds, from the controller that implements it
 * and also offers immediate conquest. Expand hands back a running action, and the claim follows
 * from that action's completion, not from the caller. The controller reacts to superpowers and
 * expansions through subscriptions kept in its own members, which Dispose releases and the
 * destructor releases as well.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include "Countries/ICountryController.h"
#include "Data/StaticData.h"
#include "Expanding/IExpansion.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "GameActions/GameActionFactory.h"
#include "Globe/IGlobeInfo.h"
#include "Nations/INation.h"
#include "Nations/StunSlowdowns.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/Subscription.h"

namespace Quorvel::Expanding {

class IExpansionController {
public:
    virtual ~IExpansionController() = default;
    // Callers ask CanExpandTo first, as the implementation here does not check the target. The
    // returned action is theirs to attach to the nation, as ExpandCommand does.
    virtual std::shared_ptr<GameActions::IGameAction> Expand(
        const std::shared_ptr<Nations::INation>& expandingNation, int countryId, int superpowerId) = 0;
    virtual bool CanExpandTo(const Nations::INation& nation, int countryId) = 0;
};

// Expansion into neighbouring countries: a timed Expand action whose speed follows the
// superpower's "ExpandMultiplier"; on completion the country is claimed when it can still be
// taken.
class ExpansionController final : public IExpansionController, public Quor::Reactive::IDisposable {
public:
    using ExpansionFactory =
        Quor::MVRP::Model::IModelFactory<IExpansion, std::shared_ptr<Nations::INation>,
                                         std::shared_ptr<GameActions::IGameAction>, int, int>;
    template <class T>
    using Storage = std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<T>>;

    // `stateOfWar` and `slowdowns` may be null. Without the first, Expand leaves peace alone;
    // without the second, the controller makes its own StunSlowdowns, which is not shared with
    // other code.
    ExpansionController(
        Storage<IExpansion> expansions, std::shared_ptr<ExpansionFactory> expansionFactory,
        Storage<Nations::INation> nations, Storage<Superpowers::ISuperpower> superpowers,
        std::shared_ptr<Countries::ICountryController> countries,
        std::shared_ptr<Nations::INationsController> nationsController,
        std::shared_ptr<const Globe::IGlobeInfo> globe,
        std::shared_ptr<GameActions::GameActionFactory> actionFactory,
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>> stateOfWar,
        std::shared_ptr<const Data::StaticData> staticData,
        std::shared_ptr<Nations::StunSlowdowns> slowdowns);
    ~ExpansionController() override;
    // The handlers capture `this`, so a copy would hold subscriptions that call into the original.
    ExpansionController(const ExpansionController&) = delete;
    ExpansionController& operator=(const ExpansionController&) = delete;

    std::shared_ptr<GameActions::IGameAction> Expand(const std::shared_ptr<Nations::INation>& expandingNation,
                                                     int countryId, int superpowerId) override;
    bool CanExpandTo(const Nations::INation& nation, int countryId) override;
    // Takes the country at once, disposing the nation on it; not for DirtyBomb or Cobalt land.
    void ConquerImmediate(int countryId, int superpowerId);

    // False for a missing country and for DirtyBomb or Cobalt land; whether a nation stands on it
    // is asked apart.
    bool IsCountryExpandableTo(int countryId);

    // Expand still creates expansions afterwards, but at multiplier 1 and with no claim when they
    // complete.
    void Dispose() override;

private:
    // The last multiplier read and the subscription that keeps it current, held together so that
    // erasing the map entry drops both.
    struct SpeedMultiplierWatcher {
        float Multiplier = 1.0f;
        Quor::Reactive::Subscription Modified;
    };

    void OnSuperpowerAdded(const std::shared_ptr<Superpowers::ISuperpower>& power);
    void OnSuperpowerRemoved(const std::shared_ptr<Superpowers::ISuperpower>& power);
    // Ignores a superpower that has no watcher and a multiplier that is practically unchanged.
    void OnEffectsModified(int superpowerId, Superpowers::EffectsBlackboard& effects);
    void UpdatePowerExpansions(int superpowerId, float multiplier);
    void OnExpansionAdded(const std::shared_ptr<IExpansion>& expansion);
    void OnActionFinished(const std::shared_ptr<IExpansion>& expansion);
    // Takes a reference, so callers look the superpower up first and skip the claim when it is not
    // found.
    void ClaimNation(int countryId, Superpowers::ISuperpower& power);

    Storage<IExpansion> expansions_;
    std::shared_ptr<ExpansionFactory> expansionFactory_;
    Storage<Nations::INation> nations_;
    Storage<Superpowers::ISuperpower> superpowers_;
    std::shared_ptr<Countries::ICountryController> countries_;
    std::shared_ptr<Nations::INationsController> nationsController_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    std::shared_ptr<GameActions::GameActionFactory> actionFactory_;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>> stateOfWar_;
    std::shared_ptr<const Data::StaticData> staticData_;
    // Set by the constructor in every case, so it is used without a null check.
    std::shared_ptr<Nations::StunSlowdowns> slowdowns_;
    // By superpower id.
    std::unordered_map<int, SpeedMultiplierWatcher> watchers_;
    // By expansion id; an entry holds both the completion and the disposing subscription.
    Quor::Reactive::KeyedSubscriptions<int> completions_;
    Quor::Reactive::CompositeDisposable storageEvents_;
};

}  // namespace Quorvel::Expanding
