/*
 * Checks the interceptions a bot is offered against rockets in flight. Each test puts rockets with
 * a hand-written damage forecast into the world, and the factory pairs every threatening one with
 * each of the bot's nations whose defend command can execute. The worth is the defense the bot's
 * own nations would lose to that rocket. Performing a candidate hands the rocket to the nation's
 * command, here a stub that records it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "BotsWorld.h"
#include "Game/Session/RemotePlayerSetup.h"

namespace Quorvel::Testing {
namespace {

using Bots::Actions::PossibleDefend;
using Rockets::WeaponType;
using Rockets::Offenders::IOffender;

// A nation's interception as told: able or not, counting what it launched at.
class Interception final : public Rockets::IManualDefendCommand {
public:
    explicit Interception(bool able) : able_(able) {}
    // Asks CanExecute itself, so an unable nation records nothing even when told to launch.
    void Execute(std::shared_ptr<IOffender> rocket) override {
        if (CanExecute(rocket)) {
            launchedAt.push_back(rocket);
        }
    }
    bool CanExecute(std::shared_ptr<IOffender>) override { return able_; }
    void Execute() override {}
    bool CanExecute() override { return able_; }
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification) override {
        return 0;
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId) override {}
    std::vector<std::shared_ptr<IOffender>> launchedAt;

private:
    // Fixed at construction; a test that needs another answer gives the nation a new command.
    bool able_;
};

// Superpower 1 on tile 0 fires at the bot, superpower 2 on tiles 7 and 6.
struct Defences : BotsWorld {
    Defences() {
        one = AddSuperpower(1, {0});
        two = AddSuperpower(2, {7, 6});
        Armed(*one, 3);
        Armed(*two, 1);
        bot =
            bots->Create(2, Game::Session::RemotePlayerSetup(0, WeaponType::Tsar, WeaponType::Trident, 2, 0));
        for (const int graphId : {7, 6}) {
            // Replaces the nations' own commands, so the ability to intercept depends on the stub
            // alone and not on silos or range.
            nations->GetNationByCountryId(graphId)->SetManualDefendCommand(
                std::make_shared<Interception>(true));
        }
    }
    // A hostile cruise rocket whose forecast is `forecast`.
    std::shared_ptr<IOffender> Hostile(Rockets::Offenders::DamageDictionary forecast, int owner = 1) {
        const auto from = nations->GetNationByCountryId(owner == 1 ? 0 : 7);
        // The rocket is really launched, always at tile 7, and the newest entity is then taken as
        // the one just created. Its forecast is overwritten afterwards, so the flight path has no
        // say in whom it threatens.
        offence->Launch(owner == 1 ? one : two, from, CountryPosition(7), RowOf(WeaponType::Cruise));
        const auto rocket = offenders->Entities().back();
        rocket->SetDamageDistribution(std::move(forecast));
        return rocket;
    }
    std::shared_ptr<Bots::Actions::BotPossibleActionFactory> actions =
        scene->Resolve<Bots::Actions::BotPossibleActionFactory>();
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
    std::shared_ptr<Bots::IBot> bot;
};

TEST(PossibleDefences, ARocketIsWorthTheHitPointsItWouldTakeFromOwnNations) {
    Defences world;
    world.countries->GetCountry(7)->SetHitPoints(30.0f);
    world.countries->GetCountry(6)->SetHitPoints(20.0f);
    // Tile 0 belongs to superpower 1, so its share is ignored. The bot's two nations would lose 10
    // + 10 = 20 hit points, and that is the 0.8 of defense expected below.
    const auto rocket = world.Hostile({{7, 10}, {6, 10}, {0, 10}});
    world.Hostile({{0, 10}}, 2);  // the bot's own rocket
    world.Hostile({{1, 10}});     // aimed at nobody of the bot's

    const auto list = world.actions->CreateDefenses(*world.bot);
    // Of the three rockets only the first threatens the bot, and two nations can answer it.
    ASSERT_EQ(list.size(), 2u) << "one per own nation able to intercept";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& defence = dynamic_cast<PossibleDefend&>(*list[i]);
        // Candidates follow the order in which the bot's nations were added, tile 7 and then tile
        // 6. Both carry the same worth, because it depends on the rocket and not on who intercepts
        // it.
        EXPECT_EQ(defence.Origin(), world.nations->GetNationByCountryId(i == 0 ? 7 : 6));
        EXPECT_EQ(defence.CommandParam(), rocket);
        EXPECT_NEAR(defence.Defense(), 0.8f, 1e-5f);
        EXPECT_EQ(defence.Offense(), 0.0f);
        EXPECT_EQ(defence.Production(), 0.0f);
    }
    EXPECT_EQ(world.countries->GetCountry(7)->HitPoints(), 30.0f) << "valuing damages nothing";
    // Defending concerns all of the bot's nations, so the general entry point accepts a null
    // nation for this type.
    EXPECT_EQ(world.actions->Create(GameActions::GameActionType::Defend, *world.bot, nullptr).size(), 2u);
}

TEST(PossibleDefences, OnlyNationsThatCanInterceptAndHarmlessHitsStillOffered) {
    Defences world;
    world.nations->GetNationByCountryId(7)->SetManualDefendCommand(std::make_shared<Interception>(false));
    // A hit of 10 leaves 110, which is still above the cap on hit points that count towards the
    // value, so the perceived defense does not move.
    world.countries->GetCountry(7)->SetHitPoints(120.0f);
    const auto rocket = world.Hostile({{7, 10}});
    const auto list = world.actions->CreateDefenses(*world.bot);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Origin(), world.nations->GetNationByCountryId(6));
    EXPECT_EQ(list[0]->Overall(), 0.0f) << "a hit that leaves the capital above the cap costs nothing";
    list[0]->Perform();
    const auto& second =
        dynamic_cast<Interception&>(*world.nations->GetNationByCountryId(6)->ManualDefendCommand());
    // Tile 7 is the one under fire, but the interception goes to the nation that is able to launch
    // it.
    EXPECT_EQ(second.launchedAt, (std::vector<std::shared_ptr<IOffender>>{rocket}));

    Defences calm;
    EXPECT_TRUE(calm.actions->CreateDefenses(*calm.bot).empty());
}

TEST(PossibleDefences, AStealthBomberIsUnseenOnItsWayOutAndDefendedOnItsWayHome) {
    Defences world;
    world.rows->Add(Row(WeaponType::StealthBomber, 1.0f));
    Rockets::Offenders::OffenderInitializationData data;
    data.Origin = world.CountryPosition(0);
    data.Destination = world.CountryPosition(7);
    // Origin and destination must be set before this line, since the path is computed from them.
    data.Trajectory.SetupSlerp(data.Origin, data.Destination);
    data.OffenderData = &world.RowOf(WeaponType::StealthBomber);
    data.OwnerId = 1;
    // Two legs of 2 each: the outbound attack and then the return.
    data.Action = world.factory->Create(
        {{1, 2.0f, GameActions::GameActionType::Attack}, {1, 2.0f, GameActions::GameActionType::Return}});
    // The forecast hits the bot's tile 7 throughout the flight, so the current leg alone decides
    // whether a defence is offered.
    data.DamageDistribution = {{7, 10}};
    const auto plane =
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<IOffender, float, decltype(data)>>()->Create(
            1.0f, data);
    EXPECT_TRUE(world.actions->CreateDefenses(*world.bot).empty()) << "on its outbound leg";

    // 2.5 is past the first leg of 2 and short of the full 4, so the plane is on its return leg
    // and still in the world.
    world.Run(2.5f);
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    const auto list = world.actions->CreateDefenses(*world.bot);
    ASSERT_EQ(list.size(), 2u) << "on its way home, like any rocket";
    EXPECT_EQ(dynamic_cast<PossibleDefend&>(*list[0]).CommandParam(), plane);
}

}  // namespace
}  // namespace Quorvel::Testing
