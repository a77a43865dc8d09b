#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/BotOverrides.h"
#include "Bots/IBot.h"
#include "Data/StaticData.h"
#include "Game/Match/IGameSession.h"
#include "Game/PlayTime/IPlayTime.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Superpowers/ISuperpower.h"
#include "UiSystem/IAnnouncer.h"
#include "UiSystem/SuperpowerAnnouncementData.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Bots {

// Drives every computer opponent of a match on game time: a perception tick (each bot values the
// world and may give up; Dravel strikes since the last tick are attributed) and an action tick
// (each bot does at most one thing). The only place bot decisions become game commands.
class BotsController final : public BotOverrides,
                             public IBotsStorage,
                             public Quor::QuorTime::Update::IUpdateable,
                             public Quor::Reactive::IDisposable {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
    template <class T>
    using Singleton = Quor::MVRP::Storage::ISingletonStorage<T>;
    using Announcer = UiSystem::IAnnouncer<UiSystem::SuperpowerAnnouncementData>;

    // The " Bots" values the driver uses, checked: a rate or time that is not above 0, a surrender
    // ratio that is not above 1, a Dravel minimum below 1 or a divisor of 0 is logged and replaced
    // by its shipped value.
    struct Settings {
        float PerceptionsPerMinute = 6.0f;
        float ActionsPerMinute = 4.0f;
        float HardcoreActionsPerMinute = 8.0f;
        float DestructionRatio = 2.0f;
        float LeaderRatio = 5.0f;
        float SizeReductionRatio = 5.0f;
        float EarlyGameLength = 180.0f;
        int MinAggressiveDravelRockets = 8;
        int MinDefensiveDravelRockets = 5;
        float CommonSenseMinNations = 3.0f;

        static Settings From(const Data::StaticData& data);
    };

    struct Services {
        std::shared_ptr<Storage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<Actions::BotPossibleActionFactory> Actions;
        std::shared_ptr<Singleton<Game::StateOfWar::IStateOfWar>> StateOfWar;
        std::shared_ptr<Storage<Rockets::Offenders::IOffender>> Offenders;
        std::shared_ptr<Storage<Nations::INation>> Nations;
        std::shared_ptr<Announcer> Surrender;
        std::shared_ptr<Announcer> Dravel;
        std::shared_ptr<Announcer> ArsenalReduction;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        std::shared_ptr<Rockets::Offenders::IDravelNotifier> DravelNotifier;
        std::shared_ptr<Singleton<Game::PlayTime::IPlayTime>> PlayTime;
        std::shared_ptr<Singleton<Game::Session::IGameSession>> Session;
        // The match's seeded source; without one the driver draws from a source of its own.
        std::shared_ptr<Engine::IRandomSource> Random;
    };

    // One attributed Dravel strike.
    struct Dravel {
        int Attacker = -1;
        int Target = -1;
        friend bool operator==(const Dravel&, const Dravel&) = default;
    };

    // Subscribes itself to the loop's game time and to the Dravel launches.
    BotsController(Settings settings, Services services);
    BotsController() : BotsController(Settings{}, Services{}) {}
    ~BotsController() override;

    // Appends the bot; a living superpower's bot leaves the list as soon as the superpower dies.
    void AddBot(std::shared_ptr<IBot> bot);
    const std::vector<std::shared_ptr<IBot>>& Bots() const { return bots_; }
    std::shared_ptr<IBot> GetBotBySuperpowerId(int superpowerId) const override {
        return BotExtensions::PickBotBySuperpowerId(&bots_, superpowerId);
    }

    int UpdatePriority() const override { return 0; }
    // Game time: at most one perception tick, then at most one action tick.
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    float PerceptionInterval() const { return perceptionInterval_; }
    float ActionInterval() const { return actionInterval_; }
    float PerceptionTimer() const { return perceptionTimer_; }
    float ActionTimer() const { return actionTimer_; }
    // Strikes attributed since the last action tick.
    const std::vector<Dravel>& DravelsLaunched() const { return dravelsLaunched_; }

    void PerceptionTick();
    void ActionTick(int demilitarizationLevel);

private:
    void ApplySession(const Game::Session::IGameSession& session);
    void RemoveBot(const std::shared_ptr<IBot>& bot);
    bool IsListed(const IBot& bot) const;
    void Perceive(IBot& bot);
    static bool IsHopeless(IBot& bot, float leadFactor, float destroyFactor, float reductionFactor);
    void GiveUp(IBot& bot);
    void EstablishDravelTarget(const Superpowers::ISuperpower& attacker);
    void Act(IBot& bot, int level);
    bool RespondToDravel(IBot& bot);
    bool InitiateDravel(IBot& bot);
    bool AttemptDravel(IBot& bot, int target, int minRockets);
    void CollectAttacks(IBot& bot);
    bool BuildSuperweapon(IBot& bot);
    std::shared_ptr<Actions::IActionValuePerception> ExtractBestAction(
        IBot& bot, const Strategies::PrioritiesList<GameActions::GameActionType>& priorities);
    void CollectOwnTiles(GameActions::GameActionType kind, IBot& bot);
    std::shared_ptr<Nations::INation> NationOn(int graphId) const;
    std::shared_ptr<Game::StateOfWar::IStateOfWar> StateOfWar() const;
    bool IsPeacePossible() const;
    float PlayTime() const;
    float EarlyGameProgress() const;
    int DemilitarizationLevel() const;
    static bool DravelLoaded(IBot& bot);

    Settings settings_;
    Services services_;
    std::shared_ptr<Engine::IRandomSource> random_;
    std::vector<std::shared_ptr<IBot>> bots_;
    std::map<const IBot*, Quor::Reactive::Subscription> botSubscriptions_;
    Actions::ActionList possibleActions_;
    Actions::AggressiveList possibleAttacks_;
    std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> offenders_;
    // Target id -> hit countries, in the order targets were first counted.
    std::vector<std::pair<int, int>> targets_;
    std::vector<std::shared_ptr<Superpowers::ISuperpower>> dravelrs_;
    std::vector<Dravel> dravelsLaunched_;
    float giveUpDestroyFactor_;
    float giveUpSizeReductionFactor_;
    float giveUpSizeLeadFactor_;
    float perceptionInterval_;
    float actionInterval_;
    float perceptionTimer_ = 0.0f;
    float actionTimer_ = 0.0f;
    bool hardcoreMode_ = false;
    bool subscribed_ = false;
    Quor::Reactive::Subscription sessionAdded_;
    Quor::Reactive::Subscription dravelLaunched_;
};

}  // namespace Quorvel::Bots
