#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Bots/IBot.h"
#include "Diplomacy/DiplomacyKinds.h"
#include "Diplomacy/IDiplomacyController.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Diplomacy/TalksResult.h"
#include "Game/Match/IGameSession.h"
#include "Game/Session/ISession.h"
#include "GameActions/IGameAction.h"
#include "Rockets/Offenders/IAttacksEnRouteWatcher.h"
#include "Rockets/Offenders/IOffender.h"
#include "Superpowers/ISuperpower.h"
#include "UiSystem/IAnnouncer.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Diplomacy {

// Runs the talks and the pacts of a match: starting talks under the rules, forming the pact of
// all participants when they complete, leaving on request, on treason (a launch covering a
// partner's nation) and on death. Posts the local player's pact results.
class DiplomacyController final : public IDiplomacyController,
                                  public IDiplomacyCheats,
                                  public Quor::Reactive::IDisposable {
public:
    using Announcer = UiSystem::IAnnouncer<DiplomacyAnnouncementData>;
    using ActionFactory =
        Quor::MVRP::Model::IModelFactory<GameActions::IGameAction, int, float, GameActions::GameActionType,
                                         GameActions::GameActionList, bool>;
    template <class T>
    using Entities = std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<T>>;
    template <class T>
    using Singleton = std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<T>>;

    struct Services {
        std::shared_ptr<TreatyFactory> treaties;
        std::shared_ptr<TalksFactory> talks;
        std::shared_ptr<ActionFactory> actions;
        Entities<ITreaty> treatyStorage;
        Entities<Superpowers::ISuperpower> powers;
        Entities<Rockets::Offenders::IOffender> offenders;
        Singleton<IWorldDiplomacy> diplomacy;
        // The local player: the match's, else the description's choice. Either may be missing.
        Singleton<Game::Session::IGameSession> matches;
        Singleton<Game::Session::ISession> sessions;
        std::shared_ptr<const Rockets::Offenders::IAttacksEnRouteWatcher> watcher;
        // Without bots every side is human and no talks start.
        std::shared_ptr<Bots::IBotsStorage> bots;
        std::shared_ptr<Announcer> announcer;
        // Seconds of game time the talks take.
        int talksDuration = 0;
    };

    explicit DiplomacyController(Services services);
    ~DiplomacyController() override;

    std::shared_ptr<GameActions::IGameAction> StartTalks(
        const std::shared_ptr<Superpowers::ISuperpower>& askingPower,
        const std::shared_ptr<Superpowers::ISuperpower>& receivingPower) override;
    void LeaveTalks(const Superpowers::ISuperpower& leaver) override;
    void LeaveTreaty(const std::shared_ptr<Superpowers::ISuperpower>& leaver) override;
    void ForgeTreaty(const std::vector<std::shared_ptr<Superpowers::ISuperpower>>& powers) override;

    // A superpower's request to the one with catalogue id `targetId`; a refused request of the
    // local player posts Failed. Nothing when either power is missing.
    void Negotiate(int ownId, int targetId);
    // The superpower of catalogue id `id`, or null.
    std::shared_ptr<Superpowers::ISuperpower> FindPower(int id) const;
    // The local player's superpower's catalogue id, or none.
    std::optional<int> LocalSuperpowerId() const;
    std::shared_ptr<IWorldDiplomacy> World() const;

    void Dispose() override;

private:
    using PowerList = IWorldDiplomacy::PowerList;

    bool IsLocal(const Superpowers::ISuperpower& power) const;
    // The members of the first pact of the storage that holds the power, or the power alone.
    PowerList SideOf(const std::shared_ptr<Superpowers::ISuperpower>& power) const;
    bool Consents(const PowerList& petitioners, const PowerList& receivers) const;
    void OnTalksCompleted(const std::shared_ptr<ITalks>& talks);
    void OnTalksAborted(const std::shared_ptr<ITalks>& talks);
    void CheckForTreason(const Rockets::Offenders::IOffender& offender);
    void ObservePowerDeath(const std::shared_ptr<Superpowers::ISuperpower>& power);
    void Post(TalksResult result, int participantId);

    Services services_;
    Quor::Reactive::Subscription powerAdded_;
    Quor::Reactive::Subscription offenderAdded_;
    Quor::Reactive::Subscription offendersLoaded_;
    Quor::Reactive::CompositeDisposable powerKillSubscriptions_;
    // The state watch of each talks under way, by talks id.
    std::map<int, Quor::Reactive::Subscription> talksWatches_;
    // Offenders up to this id came with a saved match: their launch was judged before the save.
    int loadedOffendersUpTo_ = 0;
};

}  // namespace Quorvel::Diplomacy
