/*
 * Exercises bots inside a full game scene: what they are offered, whom they propose pacts to, and
 * how the driver's ticks use their choices. Match builds the scene, steps it through setup,
 * freezes the driver and runs one perception tick; the tests then ask the action factory for
 * candidates or call ticks by hand. Performing a candidate changes the scene, so the order of
 * calls within a test matters. AttackFirst stands in as one bot's strategy and counts what it is
 * handed, which shows how far the search through its priorities went.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/BotsController.h"
#include "Bots/DefaultBot.h"
#include "Bots/Personalities/BotPersonalities.h"
#include "Bots/SuperweaponsPerception.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "GameSceneWorld.h"

// The bots' research candidates and pact proposals in a match as the game scene builds it: superpower 1 is
// the player's.
namespace Quorvel::Testing {
namespace {

// The hardcore flag has to be in the description before the scene is built from it, so this runs
// as the argument to Match's base class.
std::shared_ptr<Game::Session::GameSessionDescription> Described(int opponents, bool hardcore) {
    auto description = NewMatchDescription(1, opponents);
    description->SetHardcoreMode(hardcore);
    return description;
}

struct Match : GameSceneWorld {
    explicit Match(int opponents, bool hardcore = false) : GameSceneWorld(Described(opponents, hardcore)) {
        while (!scene->Resolve<Game::GameDataSetup>()->IsFinished()) {
            Step();
        }
        // The driver stays still; the test asks for the candidates itself.
        driver->SetFreeze(true);
        // Freezing holds only the timers of OnUpdate; a tick called directly still runs. This one
        // gives the bots their perceptions before a test asks for candidates.
        driver->PerceptionTick();
    }
    // Builds a new proposal on each call and starts nothing until Perform is called on it. The
    // result is null when the bot has nobody to propose to.
    std::shared_ptr<Bots::Actions::IActionValuePerception> Proposal(int id) {
        return actions->CreateNegotiations(*driver->GetBotBySuperpowerId(id), driver->Bots());
    }
    // The proposal must not be null. The reference cast throws std::bad_cast on another kind of
    // action, so a wrong type fails the test instead of being read as a target.
    int Target(const std::shared_ptr<Bots::Actions::IActionValuePerception>& proposal) {
        return dynamic_cast<Bots::Actions::PossibleNegotiations&>(*proposal).TargetPower();
    }
    bool Negotiating(int id) { return actions->IsNegotiating(*driver->GetBotBySuperpowerId(id)); }

    // These initialisers run after the base class has built the scene and before the constructor
    // body, which already uses the driver.
    std::shared_ptr<Bots::BotsController> driver = scene->Resolve<Bots::BotsController>();
    std::shared_ptr<Bots::Actions::BotPossibleActionFactory> actions =
        scene->Resolve<Bots::Actions::BotPossibleActionFactory>();
};

std::string ResearchOf(const std::shared_ptr<Bots::Actions::IActionValuePerception>& candidate) {
    return dynamic_cast<Bots::Actions::PossibleResearch&>(*candidate).CommandParam();
}

TEST(BotResearch, AnIdleNationIsOfferedTheResearchableNodesAndASuperweaponResearchLeavesItIdle) {
    Match match(2);
    const auto bot = match.driver->GetBotBySuperpowerId(2);
    const auto power = bot->Superpower();
    const auto nation = power->Nations()[0];
    const auto offered = match.actions->Create(GameActions::GameActionType::Research, *bot, nation);
    ASSERT_FALSE(offered.empty());
    std::shared_ptr<Bots::Actions::IActionValuePerception> weapon;
    std::shared_ptr<Bots::Actions::IActionValuePerception> ordinary;
    // Sorts the offers into the first superweapon's research and the rest. Each assignment
    // overwrites the one before, so the last candidate of each kind is kept.
    for (const auto& candidate : offered) {
        EXPECT_EQ(candidate->Origin(), nation);
        (ResearchOf(candidate) == "SUPERWEAPON_1" ? weapon : ordinary) = candidate;
    }
    ASSERT_TRUE(weapon && ordinary);
    // Slot 1 is valued by the bots' row of the superpower's first superweapon.
    const auto value =
        match.scene->Resolve<Bots::SuperweaponsPerception>()->GetPerception(power->Superweapons()[0]);
    const auto& personality = bot->Personality();
    // Each value is scaled by its own bias. The biases are read from the bot itself, so the check
    // holds whatever personality it was given.
    EXPECT_FLOAT_EQ(weapon->Defense(), value.Defense * personality.DefensiveBias());
    EXPECT_FLOAT_EQ(weapon->Offense(), value.Offense * personality.OffensiveBias());
    EXPECT_FLOAT_EQ(weapon->Production(), value.Production * personality.ProductionBias());

    weapon->Perform();
    EXPECT_EQ(nation->Activity(), nullptr) << "a superweapon research leaves the nation idle";
    for (const auto& candidate : match.actions->Create(GameActions::GameActionType::Research, *bot, nation)) {
        EXPECT_NE(ResearchOf(candidate), "SUPERWEAPON_1") << "already being researched";
    }
    // This candidate was collected before the superweapon research began and can still be
    // performed, because that research left the nation free.
    ordinary->Perform();
    EXPECT_NE(nation->Activity(), nullptr);
    EXPECT_TRUE(match.actions->Create(GameActions::GameActionType::Research, *bot, nation).empty())
        << "a busy nation is offered nothing";
}

TEST(BotNegotiations, NoneWhenTheOnlyOtherPowerIsThePlayer) {
    Match match(1);
    EXPECT_EQ(match.Proposal(2), nullptr);
}

// Three opponents are superpowers 2, 3 and 4. Once 2 and its partner are in talks one bot is left
// over, and it serves to test both a proposal with nobody available and joining a pact.
TEST(BotNegotiations, ABotProposesToAWillingBotNeverThePlayerAndNoneWhileInTalksOrAPact) {
    Match match(3);
    ASSERT_NE(match.Proposal(2), nullptr);
    const int first = match.Target(match.Proposal(2));
    EXPECT_NE(first, 1);
    EXPECT_NE(first, 2);

    // Every other bot remembers superpower 2 as its best target, so none would agree.
    for (const int id : {3, 4}) {
        match.driver->GetBotBySuperpowerId(id)->SetLastRememberedBestTargetOwner(2);
    }
    EXPECT_EQ(match.Proposal(2), nullptr);
    for (const int id : {3, 4}) {
        // -1 clears the remembered target. Without this the others would go on refusing, and the
        // proposal performed below would be null.
        match.driver->GetBotBySuperpowerId(id)->SetLastRememberedBestTargetOwner(-1);
    }

    match.Proposal(2)->Perform();
    EXPECT_TRUE(match.Negotiating(2));
    EXPECT_TRUE(match.Negotiating(first));
    EXPECT_EQ(match.Proposal(2), nullptr) << "in talks";
    const int other = first == 3 ? 4 : 3;
    EXPECT_FALSE(match.Negotiating(other));
    EXPECT_EQ(match.Proposal(other), nullptr) << "everyone else is the player or in talks";

    // Steps 3600 frames so that the talks can end in a pact. The driver is still frozen, so no
    // timed bot tick interferes meanwhile.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        match.Step();
    }
    EXPECT_FALSE(match.Negotiating(2)) << "the talks have ended";
    EXPECT_EQ(match.Proposal(2), nullptr) << "in a pact";
    // The pact of 2 and its partner holds no player and both consent: the third may join it.
    const auto joining = match.Proposal(other);
    ASSERT_NE(joining, nullptr);
    EXPECT_TRUE(match.Target(joining) == 2 || match.Target(joining) == first);
}

// A strategy that tries attacks first and never picks one.
struct AttackFirst final : Bots::Strategies::IBotStrategy {
    AttackFirst() {
        list.Add(GameActions::GameActionType::Attack);
        list.Add(GameActions::GameActionType::Research);
    }
    Aggressive GetOpportunity(Bots::IBot&, const AggressiveList&, float, float) override { return nullptr; }
    // Returns a reference to the member, so the list lives as long as the strategy does.
    const Bots::Strategies::PrioritiesList<GameActions::GameActionType>& GetPriorities(Bots::IBot&) override {
        return list;
    }
    // Adds up the attacks handed over and declines them all. The null result is the case under
    // test: attacks were available, but none was chosen.
    Aggressive PickBestAttack(Bots::IBot&, const AggressiveList& actions, float) override {
        offered += static_cast<int>(actions.size());
        return nullptr;
    }
    Action PickDeconstruction(Bots::IBot&, int) override { return nullptr; }
    Action PickDefense(Bots::IBot&, ActionList&) override { return nullptr; }
    Action PickConstruction(Bots::IBot&, ActionList&) override { return nullptr; }
    Action PickExpansion(Bots::IBot&, ActionList&) override { return nullptr; }
    // The count can grow only if the search goes past Attack to the second priority.
    Action PickResearch(Bots::IBot&, ActionList& actions) override {
        researches += static_cast<int>(actions.size());
        return nullptr;
    }
    std::string ToString() const override { return "attack first"; }

    Bots::Strategies::PrioritiesList<GameActions::GameActionType> list;
    int offered = 0;
    int researches = 0;
};

TEST(BotsInAMatch, AnAttackFirstListEndsTheSearchEvenWhenNoAttackIsPicked) {
    Match match(3);
    const auto war =
        match.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>()
            ->Value();
    war->SetIsPeacePossible(false);
    // Past the round's countdown.
    war->SetIsCeasefire(false);
    Bots::DefaultBot::Services services;
    services.Superpowers = match.scene->Resolve<Bots::DefaultBot::SuperpowerStorage>();
    services.Perceptions = match.scene->Resolve<Bots::Perception::INationValuePerceptionFactory>();
    services.Globe = match.scene->Resolve<Globe::IGlobeInfo>();
    // The test keeps its own pointer to the strategy it hands to the bot, so the counters can be
    // read after the ticks.
    const auto strategy = std::make_shared<AttackFirst>();
    const auto bot = std::make_shared<Bots::DefaultBot>(
        3, Game::Session::RemotePlayerSetup(3, Rockets::WeaponType::Tsar, Rockets::WeaponType::Tsar, 1, 0),
        std::make_shared<Bots::Personalities::DefensiveBotPersonality>(), strategy, services);
    match.driver->AddBot(bot);
    // Gives each nation two ready rockets of both kinds, so that the action tick has attacks to
    // offer.
    for (const auto& nation : bot->Superpower()->Nations()) {
        nation->Silos()->GetRockets(Rockets::WeaponType::Cruise).ModifyReadyCount(2);
        nation->Silos()->GetRockets(Rockets::WeaponType::ICBM).ModifyReadyCount(2);
    }
    bot->Superpower()->SetICBMLevel(1);
    match.driver->PerceptionTick();
    match.driver->ActionTick(0);
    // Guards the next check: a bot that had no attacks, or never acted, would also leave the
    // research count at 0.
    EXPECT_GT(strategy->offered, 0) << "the bot had attacks to choose from";
    EXPECT_EQ(strategy->researches, 0) << "the search went on past Attack";
}

// Intervals are 60 seconds divided by the rate per minute: 4 actions a minute give 15 seconds, and
// 8 give 7.5.
TEST(BotsInAMatch, AHardcoreMatchActsOnItsOwnIntervalAndPerceivesOnTheSameOne) {
    Match plain(2);
    Match hardcore(2, true);
    EXPECT_FLOAT_EQ(plain.driver->ActionInterval(), 15.0f);
    EXPECT_FLOAT_EQ(hardcore.driver->ActionInterval(), 7.5f);
    EXPECT_FLOAT_EQ(hardcore.driver->PerceptionInterval(), plain.driver->PerceptionInterval());
}

TEST(BotsInAMatch, ACeasefireCollectsNoAttacksAndKeepsTheRememberedTarget) {
    Match match(5);
    const auto war =
        match.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>()
            ->Value();
    war->SetIsPeacePossible(false);
    // Counts the bots still holding the marker 99, reading the driver's list afresh on each call.
    // No superpower in this match has that id, so a bot that stores a real target drops out of the
    // count.
    const auto remembered = [&] {
        int kept = 0;
        for (const auto& bot : match.driver->Bots()) {
            kept += bot->LastRememberedBestTargetOwner() == 99 ? 1 : 0;
        }
        return kept;
    };
    for (const auto& bot : match.driver->Bots()) {
        bot->SetLastRememberedBestTargetOwner(99);
    }
    war->SetIsCeasefire(true);
    // The marker surviving all eight ticks shows that no bot replaced its remembered target during
    // the ceasefire.
    for (int tick = 0; tick < 8; ++tick) {
        match.driver->ActionTick(0);
    }
    EXPECT_EQ(remembered(), 5);
    war->SetIsCeasefire(false);
    // Peace stays impossible in both halves; here the ceasefire is off and a perception tick
    // precedes each action tick. One bot changing its target is enough to bring the count below 5.
    for (int tick = 0; tick < 8; ++tick) {
        match.driver->PerceptionTick();
        match.driver->ActionTick(0);
    }
    EXPECT_LT(remembered(), 5) << "no bot looked for an attack once the ceasefire was over";
}

}  // namespace
}  // namespace Quorvel::Testing
