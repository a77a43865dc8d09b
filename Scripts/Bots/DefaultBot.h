#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bots/Grudges/IGrudge.h"
#include "Bots/IBot.h"
#include "Bots/Perception/INationValuePerceptionFactory.h"
#include "Bots/Strategies/IBotStrategy.h"
#include "Bots/Superweapons/SuperweaponActionsProvider.h"
#include "Game/Match/IGameSession.h"
#include "Globe/IGlobeInfo.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Event.h"

namespace Quorvel::Bots {

// The computer player of one superpower: it keeps its superpower, set-up, personality and
// strategy (the set-up's two rolls), its superweapon use and its memory, holds its grudges, and
// answers the pact question from its memory. The driver makes it perceive and act.
class DefaultBot final : public IBot {
public:
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>;
    using GrudgeFactory =
        Quor::MVRP::Model::IModelFactory<Grudges::IGrudge, std::shared_ptr<Superpowers::ISuperpower>, int>;

    struct Services {
        std::shared_ptr<SuperpowerStorage> Superpowers;
        std::shared_ptr<SessionStorage> Session;
        std::shared_ptr<Perception::INationValuePerceptionFactory> Perceptions;
        // Without one the bot holds no grudges.
        std::shared_ptr<GrudgeFactory> Grudges;
        std::shared_ptr<const Globe::IGlobeInfo> Globe;
        // Without one the bot uses no superweapons.
        std::shared_ptr<const Superweapons::SuperweaponActionsProvider::Factory> SuperweaponUse;
    };

    // In a new match, makes one grudge against every other superpower of the match.
    DefaultBot(int superpowerId, Game::Session::RemotePlayerSetup setup,
               std::shared_ptr<const Personalities::IBotPersonality> personality,
               std::shared_ptr<Strategies::IBotStrategy> strategy, Services services);

    const Game::Session::RemotePlayerSetup& Setup() const { return setup_; }

    int SuperpowerId() const override { return superpowerId_; }
    Strength GlobalSituation() const override { return globalSituation_; }
    void SetGlobalSituation(Strength value) override { globalSituation_ = value; }
    Strength PreviousOwnSituation() const override { return previousOwnSituation_; }
    void SetPreviousOwnSituation(Strength value) override { previousOwnSituation_ = value; }
    Strength OwnSituation() const override { return ownSituation_; }
    void SetOwnSituation(Strength value) override { ownSituation_ = value; }
    Strength RelationToOthers() const override { return relationToOthers_; }
    void SetRelationToOthers(Strength value) override { relationToOthers_ = value; }
    std::vector<Strength>& EnemiesPerception() override { return enemiesPerception_; }
    PerceptionMap& CountriesPerception() override { return countriesPerception_; }
    PerceptionMap& NationsPerception() override { return nationsPerception_; }
    int PeakNations() const override { return peakNations_; }
    void SetPeakNations(int value) override { peakNations_ = value; }
    int LastRememberedBestTargetOwner() const override { return lastRememberedBestTargetOwner_; }
    void SetLastRememberedBestTargetOwner(int value) override { lastRememberedBestTargetOwner_ = value; }
    Strength GetPerceptionOfPower(int superpowerId) const override;

    // The sum of the superpower's nations as this bot sees them; each nation's perception goes
    // into NationsPerception (replacing an earlier one of the same nation). Empty() for a
    // superpower that is not in the match.
    Strength PerceiveOpponent(int superpowerId) override;
    // Perceives itself as an opponent, then adds the countries next to its nations that
    // CountriesPerception does not hold yet.
    Strength PerceiveSelf() override;

    std::shared_ptr<Superpowers::ISuperpower> Superpower() const override { return superpower_; }
    std::shared_ptr<Strategies::IBotStrategy> Strategy() const override { return strategy_; }
    const Personalities::IBotPersonality& Personality() const override { return *personality_; }
    std::shared_ptr<Superweapons::ISuperweaponActionsProvider> SuperweaponActionsProvider() const override {
        return superweapons_;
    }
    // True unless `other` owned the bot's best attack target when it last looked for one.
    bool WouldAgreeToTreaty(const Superpowers::ISuperpower& other) const override;

    // The text of a bot: its superpower's name.
    std::string ToString() const;

    // Chooses each bot's personality and strategy from its set-up's rolls: each roll modulo the
    // count of bound personalities (Aggressive, Defensive, Balanced) and strategies (Expansive,
    // Scientific, Aggressive); every bot gets a strategy object of its own.
    class Factory final : public IBotFactory {
    public:
        Factory(std::vector<std::shared_ptr<const Personalities::IBotPersonality>> personalities,
                std::vector<std::shared_ptr<Strategies::IBotStrategyFactory>> strategies, Services services);
        std::shared_ptr<IBot> Create(int superpowerId,
                                     const Game::Session::RemotePlayerSetup& setup) override;
        // Each bot made, after it is made (the developer build's bots monitor lists them).
        Quor::Reactive::Event<const std::shared_ptr<DefaultBot>&> BotCreated;

    private:
        std::vector<std::shared_ptr<const Personalities::IBotPersonality>> personalities_;
        std::vector<std::shared_ptr<Strategies::IBotStrategyFactory>> strategies_;
        Services services_;
    };

private:
    std::shared_ptr<Superpowers::ISuperpower> FindSuperpower(int superpowerId) const;
    void MakeGrudges();

    int superpowerId_;
    Game::Session::RemotePlayerSetup setup_;
    std::shared_ptr<const Personalities::IBotPersonality> personality_;
    std::shared_ptr<Strategies::IBotStrategy> strategy_;
    Services services_;
    std::shared_ptr<Superweapons::SuperweaponActionsProvider> superweapons_;
    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    Strength globalSituation_;
    Strength previousOwnSituation_;
    Strength ownSituation_;
    Strength relationToOthers_;
    std::vector<Strength> enemiesPerception_;
    PerceptionMap countriesPerception_;
    PerceptionMap nationsPerception_;
    int peakNations_ = 0;
    int lastRememberedBestTargetOwner_ = -1;
};

}  // namespace Quorvel::Bots
