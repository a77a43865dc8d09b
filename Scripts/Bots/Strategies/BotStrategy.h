/*
 * Ranks a bot's kinds of action and picks one candidate of a kind, through a shared base and three
 * concrete strategies that differ in the ordering they supply. The base holds the priority list
 * and the nation summary; a concrete strategy contributes its ordering through the
 * GetPrioritiesImpl hook and can read the summary through the protected helpers. List and summary
 * are members, so a strategy carries state from one call to the next. The nested factories build a
 * new strategy per Create around the same shared services.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Bots/Actions/BotPossibleAction.h"
#include "Bots/Perception/CommonSense.h"
#include "Bots/Strategies/IBotStrategy.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Expanding/IExpansion.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Bots::Strategies {

// What every strategy shares: the summary of the bot's nations, the common-sense part of the
// priority list, the picks among candidates, dismantling, and the attack choice.
class BotStrategy : public IBotStrategy {
public:
    using PowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    using DiplomacyStorage = Quor::MVRP::Storage::ISingletonStorage<Diplomacy::IWorldDiplomacy>;
    using DeconstructionFactory = Actions::PossibleDeconstruction::Factory;

    // Passed by value, but its members are shared pointers, so a factory's copy and the copies in
    // its strategies all refer to the same storages and the same common sense.
    struct Services {
        std::shared_ptr<const Perception::CommonSense> CommonSense;
        // Without it the bot is in no pact.
        std::shared_ptr<DiplomacyStorage> Diplomacy;
        std::shared_ptr<PowerStorage> Powers;
        std::shared_ptr<const DeconstructionFactory> Deconstructions;
    };

    explicit BotStrategy(Services services);

    Aggressive GetOpportunity(IBot& self, const AggressiveList& actions, float earlyGameProgress,
                              float gameProgress) override;
    const PrioritiesList<GameActions::GameActionType>& GetPriorities(IBot& self) override;
    Aggressive PickBestAttack(IBot& self, const AggressiveList& actions, float currentTimestamp) override;
    Action PickDeconstruction(IBot& self, int rocketCountToLevel) override;
    // Defence, construction, expansion and research ignore the bot and share one rule,
    // PickHighest. The list arrives non-const, so a caller should not rely on its order
    // afterwards.
    Action PickDefense(IBot&, ActionList& actions) override { return PickHighest(actions); }
    Action PickConstruction(IBot&, ActionList& actions) override { return PickHighest(actions); }
    Action PickExpansion(IBot&, ActionList& actions) override { return PickHighest(actions); }
    Action PickResearch(IBot&, ActionList& actions) override { return PickHighest(actions); }

    // The summary of the last GetPriorities.
    float RocketsCount() const { return rocketsCount_; }
    float ReadyRocketsCount() const { return readyRocketsCount_; }
    float SiloSlots() const { return siloSlots_; }
    // Nations per activity kind; idle ones under None.
    const std::map<GameActions::GameActionType, int>& CurrentActivitiesMap() const { return activities_; }

protected:
    virtual void GetPrioritiesImpl(IBot& self) = 0;
    int ActivityCount(GameActions::GameActionType type) const;
    // Tests for the key, not for a positive number: an entry holding 0 would still count as
    // present. Using count also adds no entry, which operator[] would do.
    bool HasActivity(GameActions::GameActionType type) const { return activities_.count(type) != 0; }
    // The bot's nation count at the summary.
    float NationCount() const { return nationCount_; }

    // The order of Add calls is the ranking: adding A, B, A leaves A, B, because a repeat does not
    // move the value.
    PrioritiesList<GameActions::GameActionType> priorities_;
    Services services_;

private:
    static Action PickHighest(ActionList& actions);
    void Summarize(IBot& self);
    void AddCommonSense();
    Aggressive PickJealousyAttack(IBot& self, const AggressiveList& actions, float gameProgress);
    Aggressive PickRuthlessAttack(IBot& self, const AggressiveList& actions, float earlyGameProgress,
                                  float gameProgress);
    // Copies the candidates aimed at one of `graphIds` into `opportunities_`.
    void SortOutOpportunities(const AggressiveList& actions, const std::vector<int>& graphIds);
    std::shared_ptr<Superpowers::ISuperpower> FindPower(int superpowerId) const;

    // A member rather than a local, so candidates from an earlier call stay here, and stay alive,
    // until the list is cleared.
    AggressiveList opportunities_;
    std::set<int> recentTargets_;
    std::map<int, float> shares_;
    // The counts are floats, so a ratio of two of them keeps its fraction: 3 rockets over 2
    // nations is 1.5, not 1.
    float rocketsCount_ = 0.0f;
    float readyRocketsCount_ = 0.0f;
    float siloSlots_ = 0.0f;
    float nationCount_ = 0.0f;
    std::map<GameActions::GameActionType, int> activities_;
};

// Grows first: pacts, then more nations while it is not the biggest power.
class ExpansiveBotStrategy final : public BotStrategy {
public:
    using ExpansionStorage = Quor::MVRP::Storage::IEntitiesStorage<Expanding::IExpansion>;

    ExpansiveBotStrategy(Services services, std::shared_ptr<ExpansionStorage> expansions)
        : BotStrategy(std::move(services)), expansions_(std::move(expansions)) {}
    std::string ToString() const override { return "<b>ExpansiveBotStrategy</b>"; }

    class Factory final : public IBotStrategyFactory {
    public:
        Factory(Services services, std::shared_ptr<ExpansionStorage> expansions)
            : services_(std::move(services)), expansions_(std::move(expansions)) {}
        std::shared_ptr<IBotStrategy> Create() override {
            // Copies the members instead of moving them out, so the factory can go on creating.
            // The strategies share the storage but keep separate lists and summaries.
            return std::make_shared<ExpansiveBotStrategy>(services_, expansions_);
        }

    private:
        Services services_;
        std::shared_ptr<ExpansionStorage> expansions_;
    };

protected:
    void GetPrioritiesImpl(IBot& self) override;

private:
    // Nations plus expansions under way.
    int SizeOf(Superpowers::ISuperpower& power) const;

    std::shared_ptr<ExpansionStorage> expansions_;
};

// Researches first, behind a few defenders.
class ScientificBotStrategy final : public BotStrategy {
public:
    using BotStrategy::BotStrategy;
    std::string ToString() const override { return "<b>ScientificBotStrategy</b>"; }

    class Factory final : public IBotStrategyFactory {
    public:
        explicit Factory(Services services) : services_(std::move(services)) {}
        std::shared_ptr<IBotStrategy> Create() override {
            return std::make_shared<ScientificBotStrategy>(services_);
        }

    private:
        Services services_;
    };

protected:
    void GetPrioritiesImpl(IBot& self) override;
};

// Attacks first; amasses rockets before attacking while it has fewer ready rockets than nations,
// until it has more than two per nation.
class AggressiveBotStrategy final : public BotStrategy {
public:
    using BotStrategy::BotStrategy;
    std::string ToString() const override { return "<b>AggressiveBotStrategy</b>"; }
    bool Amassing() const { return amass_; }

    class Factory final : public IBotStrategyFactory {
    public:
        explicit Factory(Services services) : services_(std::move(services)) {}
        std::shared_ptr<IBotStrategy> Create() override {
            return std::make_shared<AggressiveBotStrategy>(services_);
        }

    private:
        Services services_;
    };

protected:
    void GetPrioritiesImpl(IBot& self) override;

private:
    // Has to outlive a single call because amassing starts and stops at different levels. With 5
    // nations the levels are 5 and 10, so at 7 rockets the count alone cannot tell whether the bot
    // is still amassing.
    bool amass_ = false;
};

}  // namespace Quorvel::Bots::Strategies
