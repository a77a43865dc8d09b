/*
 * Checks the candidate actions a bot chooses from: expansions, constructions, deconstructions,
 * negotiations and the Dravel strike. The first test builds candidates by hand, while most others
 * ask the action factory for a list on behalf of a bot and one of its nations. The factory takes
 * its values from the bot's stored perceptions, so the bot must perceive before candidates are
 * requested. A candidate acts only when Perform passes its parameter to a command, and that
 * command may refuse by then, so several tests change the nation between creating and performing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/Perception/GeneralValuePerception.h"
#include "BotsWorld.h"
#include "Game/Session/RemotePlayerSetup.h"

namespace Quorvel::Testing {
namespace {

using Bots::Actions::PossibleConstruction;
using Bots::Actions::PossibleExpansion;
using GameActions::GameActionType;
using Rockets::WeaponType;

// With biases of 1 the personality leaves the perceived figures unscaled.
Game::Session::RemotePlayerSetup Balanced() {
    // The third personality of the roll is the balanced one, biases of 1.
    return Game::Session::RemotePlayerSetup(0, WeaponType::Tsar, WeaponType::Trident, 2, 0);
}

// A counting command of one int, executable as told.
class IntCommand final : public Quor::MVRP::Command::ICommandOf<int> {
public:
    bool executable = true;
    std::vector<int> executed;
    // The check sits inside Execute, so a caller that performs without asking first still leaves
    // no trace while executable is false.
    void Execute(int param) override {
        if (CanExecute(param)) {
            executed.push_back(param);
        }
    }
    bool CanExecute(int) override { return executable; }
    void Execute() override {}
    bool CanExecute() override { return executable; }
    // No handler is kept and no change is ever announced. A test flips executable directly and
    // performs again.
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification) override {
        return 0;
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId) override {}
};

TEST(PossibleAction, KindsKeepTheirFiguresAndCarryOutThroughTheirCommands) {
    // The figures add up to 3 + 5 + 4 = 12, and the last argument, 20, divides that sum alone:
    // Overall is 0.6 while defense, offense and production stay as given.
    const PossibleExpansion expansion(3.0f, 5.0f, 4.0f, nullptr, 7, 20.0f);
    EXPECT_FLOAT_EQ(expansion.Overall(), 0.6f);
    EXPECT_EQ(expansion.Defense(), 3.0f);
    EXPECT_EQ(expansion.Offense(), 5.0f);
    EXPECT_EQ(expansion.Production(), 4.0f);
    EXPECT_EQ(expansion.Type(), GameActionType::Expand);
    EXPECT_EQ(expansion.CommandParam(), 7);
    const Bots::Perception::GeneralValuePerception one(0.0f, 1.0f, 0.0f);
    // An undivided sum of 12 would beat the 1 of this value; at 0.6 the expansion ranks below it.
    // The reverse comparison makes sure both sides use the divided figure.
    EXPECT_GT(one.CompareTo(expansion), 0) << "the divided Overall orders expansions";
    EXPECT_LT(expansion.CompareTo(one), 0);

    const Bots::Actions::PossibleDravel dravel(nullptr, glm::vec3(1.0f, 0.0f, 0.0f), 6, 120.0f);
    // The constructor is given no target ids, so both read 0. Its last argument serves as offense
    // and, with nothing else to add, as the overall value.
    EXPECT_EQ(dravel.TargetSuperpowerId(), 0);
    EXPECT_EQ(dravel.TargetGraphId(), 0);
    EXPECT_EQ(dravel.Offense(), 120.0f);
    EXPECT_EQ(dravel.Overall(), 120.0f);
    EXPECT_EQ(dravel.RocketsUsed(), 6);
    EXPECT_EQ(dravel.Origin(), nullptr);
    Bots::Actions::PossibleDravel(dravel).Perform();  // without a command: nothing

    // The test keeps its own shared pointer so that it can switch the command off and read its
    // record after the candidate has taken it.
    const auto command = std::make_shared<IntCommand>();
    Bots::Actions::PossibleNegotiations talks(command, 3);
    EXPECT_EQ(talks.Type(), GameActionType::Negotiate);
    EXPECT_EQ(talks.Overall(), 0.0f);
    talks.Perform();
    // The first Perform has recorded 3. The second one is refused, so the record stays at one
    // entry instead of growing to 3, 3.
    command->executable = false;
    talks.Perform();
    EXPECT_EQ(command->executed, (std::vector<int>{3})) << "a command that cannot execute does nothing";
}

struct Candidates : BotsWorld {
    // The two numbers are the research levels written to superpower 2's effects, which decide
    // which rockets its nation is offered beyond cruise.
    explicit Candidates(int irbm = 1, int icbm = 1) {
        one = AddSuperpower(1, {0, 1});
        two = AddSuperpower(2, {7}, [irbm, icbm](Superpowers::EffectsBlackboard& effects) {
            effects.Set<std::int32_t>("IRBM", irbm);
            effects.Set<std::int32_t>("ICBM", icbm);
        });
        bot = bots->Create(2, Balanced());
        home = nations->GetNationByCountryId(7);
        bot->PerceiveOpponent(2);
        // Construction candidates are measured against this stored perception of the bot's own
        // nations; a nation missing from it makes the factory throw std::out_of_range.
        bot->PerceiveSelf();
    }
    // Keeps the order of the list, which the tests compare. The cast is to a reference, so a
    // candidate of another kind throws std::bad_cast instead of being skipped.
    std::vector<WeaponType> Types(const Bots::Actions::ActionList& list) {
        std::vector<WeaponType> types;
        for (const auto& candidate : list) {
            types.push_back(dynamic_cast<PossibleConstruction&>(*candidate).CommandParam());
        }
        return types;
    }
    // Runs before the constructor body but after the base class is built, so scene already exists
    // here.
    std::shared_ptr<Bots::Actions::BotPossibleActionFactory> actions =
        scene->Resolve<Bots::Actions::BotPossibleActionFactory>();
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
    std::shared_ptr<Bots::IBot> bot;
    std::shared_ptr<Nations::INation> home;
};

TEST(PossibleExpansions, OfferThePerceivedNeighboursAnIdleNationMayTake) {
    Candidates world;
    // Performing the candidates further down goes through this command, so the test stops at once
    // if the nation has none.
    ASSERT_TRUE(world.home->ExpandCommand());
    const auto list = world.actions->Create(GameActionType::Expand, *world.bot, world.home);
    std::vector<int> targets;
    for (const auto& candidate : list) {
        const auto& expansion = dynamic_cast<PossibleExpansion&>(*candidate);
        targets.push_back(expansion.CommandParam());
        EXPECT_EQ(expansion.Origin(), world.home);
        const auto& seen = *world.bot->CountriesPerception().At(expansion.CommandParam());
        EXPECT_EQ(expansion.Defense(), seen.Defense());
        // Only the overall value is spread over the expansion time; the defense checked above
        // equals the perceived one.
        EXPECT_FLOAT_EQ(expansion.Overall(),
                        seen.Overall() / world.scene->Resolve<Data::StaticData>()->ExpansionTime());
    }
    // Tile 7 borders 3, 5 and 6, each free.
    EXPECT_EQ(targets, (std::vector<int>{3, 5, 6}));

    // Made while idle, performed once busy: the expansion command refuses and nothing starts.
    const auto busy = world.factory->Create(2, 10.0f, GameActionType::Research, false);
    // The list made earlier is kept on purpose. Whether the nation is free is checked again on
    // Perform, not just when the candidate is created.
    world.home->SetActivity(busy);
    list.front()->Perform();
    EXPECT_EQ(world.home->Activity(), busy);
    EXPECT_EQ(world.countries->GetCountry(3)->State(), Countries::CountryState::Free);
    EXPECT_TRUE(world.actions->Create(GameActionType::Expand, *world.bot, world.home).empty());
    // Clearing the activity makes the nation idle again, so the old candidate works without a new
    // list.
    world.home->SetActivity(nullptr);
    list.front()->Perform();
    EXPECT_NE(world.home->Activity(), nullptr) << "the same candidate expands once it can";
}

TEST(PossibleConstructions, FollowTheResearchedRocketsInOrder) {
    struct Case {
        int irbm, icbm;
        std::vector<WeaponType> types;
    };
    // Cruise is offered even with no research. ICBM appears at level 2 with IRBM still at 0, so
    // neither type depends on the other, and a higher level does not add a second entry.
    for (const auto& c :
         {Case{0, 2, {WeaponType::Cruise, WeaponType::ICBM}},
          Case{1, 0, {WeaponType::Cruise, WeaponType::IRBM}}, Case{0, 0, {WeaponType::Cruise}}}) {
        Candidates world(c.irbm, c.icbm);
        EXPECT_EQ(world.Types(world.actions->Create(GameActionType::Construct, *world.bot, world.home)),
                  c.types)
            << c.irbm << " " << c.icbm;
    }
}

TEST(PossibleConstructions, ValueOneMoreRocketAloneAgainstTheLastPerception) {
    Candidates world;
    world.home->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    // The fixture perceived the nation before the cruise rocket was added. Without perceiving
    // again, the baseline would lack that rocket and its value would slip into every gain.
    world.bot->PerceiveSelf();
    const auto& before = *world.bot->NationsPerception().At(7);
    const auto list = world.actions->Create(GameActionType::Construct, *world.bot, world.home);
    // An assertion, because the ICBM is picked by index 2 below.
    ASSERT_EQ(world.Types(list),
              (std::vector<WeaponType>{WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM}));

    // The ICBM's gain is that of one ICBM next to the real silos, not after the others.
    auto alone = world.imaginedNations->Create(*world.home);
    // The rocket goes into the imagined copy only, leaving the silos of the real nation untouched.
    alone->Silos()->GetRockets(WeaponType::ICBM).ModifyReadyCount(1);
    const auto seen = world.perceptions->Create(2, *alone, world.bot->Personality());
    const float buildTime =
        world.scene->Resolve<Rockets::IRocketsRepository>()->GetByType(WeaponType::ICBM).BuildTimeAt(0);
    const auto& icbm = *list[2];
    // Each figure is the gain from one more rocket divided by its build time. An offense rising
    // from 8 to 14 with a build time of 3 would give 2. Unlike an expansion, a construction
    // divides every figure and not just the sum.
    EXPECT_FLOAT_EQ(icbm.Offense(), (seen->Offense() - before.Offense()) / buildTime);
    EXPECT_FLOAT_EQ(icbm.Defense(), (seen->Defense() - before.Defense()) / buildTime);
    EXPECT_FLOAT_EQ(icbm.Production(), (seen->Production() - before.Production()) / buildTime);
    EXPECT_GT(icbm.Offense(), 0.0f);
    EXPECT_EQ(icbm.Type(), GameActionType::Construct);
    // The origin is the imagined nation, so it is recognised by the build command it shares with
    // the real one. That shared command is also why performing the candidate later starts work at
    // the real nation.
    EXPECT_EQ(icbm.Origin()->BuildCommand(), world.home->BuildCommand()) << "the image builds at the nation";
    EXPECT_EQ(world.home->Silos()->GetRockets(WeaponType::ICBM).Ready(), 0)
        << "the real silos stay as they were";

    list[2]->Perform();
    EXPECT_NE(world.home->Activity(), nullptr) << "performing builds at the real nation";
}

TEST(PossibleConstructions, NoneForAFullOrBusyNationAndAnUnperceivedOneIsAnError) {
    Candidates full;
    // As many rockets as the silo holds leaves no room for another, so there is nothing to offer.
    full.home->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(full.home->SiloCapacity());
    EXPECT_TRUE(full.actions->Create(GameActionType::Construct, *full.bot, full.home).empty());

    Candidates busy;
    busy.home->SetActivity(busy.factory->Create(2, 10.0f, GameActionType::Research, false));
    EXPECT_TRUE(busy.actions->Create(GameActionType::Construct, *busy.bot, busy.home).empty());

    Candidates unseen;
    // The nation is idle and has room, so neither early way out applies and the factory gets as
    // far as looking up the missing perception.
    unseen.bot->NationsPerception().Clear();
    EXPECT_THROW(unseen.actions->Create(GameActionType::Construct, *unseen.bot, unseen.home),
                 std::out_of_range);
    try {
        // The nation is still unperceived, yet the error names the action type: an unsupported
        // kind is rejected before any perception is needed.
        unseen.actions->Create(GameActionType::Stun, *unseen.bot, unseen.home);
        FAIL() << "a kind without candidates";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to create possible actions of type: Stun");
    }
}

}  // namespace
}  // namespace Quorvel::Testing

namespace Quorvel::Testing {
namespace {

TEST(PossibleDeconstruction, DismantlesOneRocketAsTheNationsActivityAndWaitsWhileItIsBusy) {
    Candidates world;
    // A reference into the nation's silos, so the counts read below reflect what Perform has done.
    auto& cruise = world.home->Silos()->GetRockets(WeaponType::Cruise);
    cruise.ModifyReadyCount(2);
    const Bots::Actions::PossibleDeconstruction::Factory factory(
        world.scene->Resolve<Constructions::IConstructionController>());
    const auto dismantle = factory.Create(world.home);
    EXPECT_EQ(dismantle->Type(), GameActionType::Deconstruct);
    EXPECT_EQ(dismantle->Overall(), 0.0f);

    dismantle->Perform();
    ASSERT_NE(world.home->Activity(), nullptr) << "the nation is busy dismantling, as the player's would be";
    EXPECT_EQ(world.home->Activity()->Type(), GameActionType::Deconstruct);
    EXPECT_EQ(cruise.UnderDeconstruction(), 1);
    // The nation is still busy with the first dismantling, so this call is refused. One of the two
    // rockets has left the ready count and the other stays, giving 1 ready and 1 under
    // deconstruction.
    dismantle->Perform();
    EXPECT_EQ(cruise.UnderDeconstruction(), 1) << "one dismantling at a time";
    EXPECT_EQ(cruise.Ready(), 1);
}

}  // namespace
}  // namespace Quorvel::Testing
