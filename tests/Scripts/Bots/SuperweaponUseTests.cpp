/*
 * Checks how a bot decides on superweapon shots and how a chosen shot is fired. A small world
 * gives one side rockets and the other a bot; the cases feed a strategy the rockets in flight or
 * the perceived nations and read back the proposed actions with their scores and targets.
 * Performing a proposal sends it through a command to a counting controller, so the fired
 * positions can be compared. The last case resolves the actions provider from the real bindings,
 * to show that weapon slots, controllers and strategies find each other. A slot has to be Ready
 * before its weapon is offered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Ability/State/AbilityState.h"
#include "Bots/Perception/NationValuePerception.h"
#include "Bots/Superweapons/MoreUseStrategies.h"
#include "Bots/Superweapons/SuperweaponActionsProvider.h"
#include "Bots/Superweapons/SuperweaponUseCommand.h"
#include "BotsWorld.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Game/Session/RemotePlayerSetup.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"

namespace Quorvel::Testing {
namespace {

using Bots::Superweapons::PerceivedImpact;
using Rockets::WeaponType;
using Rockets::Offenders::IOffender;

// A controller that lets every use through and counts them.
class CountingController final : public Superweapons::ISuperweaponController {
public:
    explicit CountingController(WeaponType weapon) : weapon_(weapon) {}
    float EffectRange() const override { return 0.0f; }
    UsedEvent& Used() override { return used_; }
    WeaponType Superweapon() const override { return weapon_; }
    // Records the target without consulting available, so a caller that skips IsAvailable shows up
    // as an extra entry in uses. The answer is whatever made holds, null unless a test sets it.
    std::shared_ptr<GameActions::IGameAction> Use(const std::shared_ptr<Superpowers::ISuperpower>&,
                                                  const glm::vec3& target,
                                                  const std::shared_ptr<Engine::GameObject>&) override {
        uses.push_back(target);
        return made;
    }
    bool IsAvailable(const std::shared_ptr<Superpowers::ISuperpower>&, const glm::vec3&) override {
        return available;
    }
    void NotifyUsed(const std::shared_ptr<GameActions::IGameAction>& action) override {
        notified.push_back(action);
    }
    std::shared_ptr<Ability::State::IAbilityStateMachine> MakeStateMachine(
        const std::shared_ptr<Superpowers::Abilities::IAbility>&, const std::string&) override {
        return nullptr;
    }
    std::vector<glm::vec3> uses;
    bool available = true;
    std::shared_ptr<GameActions::IGameAction> made;  // what a use answers
    // Kept in call order and by pointer, so a test can check that the very action returned by Use
    // was reported.
    std::vector<std::shared_ptr<GameActions::IGameAction>> notified;

private:
    WeaponType weapon_;
    UsedEvent used_;
};

// Superpower 1 on tiles 0 and 4; the bot, superpower 2, on tiles 7 and 6.
struct Weapons : BotsWorld {
    // The first tile listed is the capital: 0 for superpower 1, 7 for the bot. Both powers must
    // stand before the bot is created, since it is made for superpower 2 by id. Armed leaves one
    // rocket on tile 0 and one on tile 4, the base to which the later ready counts are added.
    Weapons() {
        one = AddSuperpower(1, {0, 4});
        two = superpowers->AddSuperpower(Entry(2, {7, 6}), {WeaponType::Tsar, WeaponType::IronDome});
        Armed(*one, 1);
        bot =
            bots->Create(2, Game::Session::RemotePlayerSetup(0, WeaponType::Tsar, WeaponType::Trident, 2, 0));
    }
    // Launches a real rocket from tile 0 at tile 7, then overwrites its damage forecast, which
    // maps tiles to points. The strategies are thus tested on the given forecast and not on the
    // flight: {{6, 5}} is a hit on tile 6 although the rocket is aimed at 7. Taking the last
    // offender relies on a launch adding its rocket at the end.
    std::shared_ptr<IOffender> Hostile(Rockets::Offenders::DamageDictionary forecast) {
        offence->Launch(one, nations->GetNationByCountryId(0), CountryPosition(7), RowOf(WeaponType::Cruise));
        const auto rocket = offenders->Entities().back();
        rocket->SetDamageDistribution(std::move(forecast));
        return rocket;
    }
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
    std::shared_ptr<Bots::IBot> bot;
};

// Three rockets forecast on 6 and 7 give three hits on each, below the needed four. The fourth
// falls on 6 and on the enemy's 0, so 6 reaches four while 7 stays at three, and the score is 4 *
// 1.7 = 6.8.
TEST(IronDomeStrategy, CoversTheOwnNationMostRocketsWouldHitOnceFourAreOnTheirWay) {
    Weapons world;
    Bots::Superweapons::IronDomeSuperweaponUseStrategy dome(world.nationStorage);
    const auto controller = std::make_shared<CountingController>(WeaponType::IronDome);
    const auto command = std::make_shared<Bots::Superweapons::SuperweaponUseCommand>(controller, world.two);
    PerceivedImpact impact;
    for (int i = 0; i < 3; ++i) {
        impact.emplace_back(world.Hostile({{6, 5}, {7, 5}}), Bots::Perception::GeneralValuePerception());
    }
    std::vector<std::shared_ptr<Bots::Actions::IActionValuePerception>> actions;
    dome.Evaluate(*world.bot, impact, command, actions);
    EXPECT_TRUE(actions.empty()) << "three rockets are not enough";

    impact.emplace_back(world.Hostile({{6, 5}, {0, 5}}), Bots::Perception::GeneralValuePerception());
    dome.Evaluate(*world.bot, impact, command, actions);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_FLOAT_EQ(actions[0]->Defense(), 4 * 1.7f) << "four hits on tile 6";
    EXPECT_EQ(actions[0]->Origin(), world.nations->GetNationByCountryId(6));
    EXPECT_EQ(actions[0]->Type(), GameActions::GameActionType::Defend);
    // The proposal carries the command, so performing it fires through the controller at the
    // position of tile 6.
    actions[0]->Perform();
    EXPECT_EQ(controller->uses, (std::vector<glm::vec3>{world.CountryPosition(6)}));

    // Four rockets are under way here too, but they split two and two between 6 and 7. The
    // threshold applies to the hits on a single nation, not to the total.
    PerceivedImpact spread;
    for (const int tile : {6, 7, 6, 7}) {
        spread.emplace_back(world.Hostile({{tile, 5}}), Bots::Perception::GeneralValuePerception());
    }
    // Emptied so that the earlier proposal cannot be mistaken for one from this evaluation.
    actions.clear();
    dome.Evaluate(*world.bot, spread, command, actions);
    EXPECT_TRUE(actions.empty()) << "two hits each are too few";
}

// A target scores a point per rocket, one for being a capital and one for the nation itself. With
// two rockets tile 0 comes to 2 + 1 + 1 = 4 and is passed over; with three it comes to 5 and is
// proposed, so the bar lies above 4 and no higher than 5.
TEST(AntiRocketStrategy, ScoresRocketsAndCapitalsUnderTheBlast) {
    struct Case {
        int rockets;
        bool proposed;
    };
    for (const auto c : {Case{2, false}, Case{3, true}}) {
        Weapons world;
        const auto capital = world.nations->GetNationByCountryId(0);
        // One rocket is there from the setup, so adding rockets - 1 brings tile 0 to the count of
        // the case.
        capital->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(c.rockets - 1);
        ASSERT_TRUE(capital->IsCapital());
        // The radius of 0.3 keeps the blast at tile 0 away from tile 4, whose two points would
        // otherwise raise the score above 5.
        Bots::Superweapons::AntiRocketSuperweaponStrategy strategy(
            WeaponType::KaliStorm, 0.3f, world.scene->Resolve<Countries::DamageSystem::IDamageDealer>(),
            world.nationStorage);
        std::vector<std::shared_ptr<Bots::Actions::IAggressiveActionValuePerception>> actions;
        strategy.Evaluate(*world.bot, nullptr, actions);
        std::vector<int> targets;
        for (const auto& action : actions) {
            targets.push_back(action->TargetGraphId());
            if (action->TargetGraphId() == 0) {
                EXPECT_EQ(action->Offense(), 5.0f);
                // Defence comes out at half the offence, 5 / 2 = 2.5.
                EXPECT_EQ(action->Defense(), 2.5f);
                EXPECT_EQ(action->TargetSuperpowerId(), 1);
            }
        }
        // Tile 4 holds one rocket and is no capital: score 2.
        EXPECT_EQ(targets, c.proposed ? std::vector<int>{0} : std::vector<int>{}) << c.rockets;
    }
}

// Slot 1 belongs to the first weapon in the superpower's list and slot 2 to the second, so the
// dome depends on slot 2. Slot 1 is Ready throughout; the empty answer while slot 2 is Building
// shows that readiness is read from the weapon's own slot.
TEST(SuperweaponActionsProvider, OffersOnlyReadyWeaponsOfASuperpowerWithACapital) {
    Weapons world;
    const auto dome =
        std::make_shared<Bots::Superweapons::IronDomeSuperweaponUseStrategy>(world.nationStorage);
    const auto& weapons = world.two->Superweapons();
    ASSERT_EQ(weapons.size(), 2u);
    std::vector<std::shared_ptr<Superweapons::ISuperweaponController>> controllers;
    // Both weapons get a controller, so a missing offer cannot be put down to a missing
    // controller.
    for (const auto weapon : weapons) {
        controllers.push_back(std::make_shared<CountingController>(weapon));
    }
    ASSERT_EQ(weapons[1], WeaponType::IronDome);
    Superweapons::SuperweaponControllerProvider provider(controllers);
    Bots::Superweapons::SuperweaponActionsProvider actions(*world.bot, provider, {{}, {}, dome});
    PerceivedImpact impact;
    for (int i = 0; i < 4; ++i) {
        // Four hits on the bot's capital meet the dome's threshold, which leaves the slot state
        // and the capital as the deciding conditions.
        impact.emplace_back(world.Hostile({{7, 5}}), Bots::Perception::GeneralValuePerception());
    }
    const auto abilities = world.two->Abilities();
    const auto slot = abilities->Superweapon2();
    abilities->Superweapon1()->SetState(Ability::State::AbilityState::Ready);
    slot->SetState(Ability::State::AbilityState::Building);
    EXPECT_TRUE(actions.GetDefensiveActions(impact).empty()) << "building is not ready";
    slot->SetState(Ability::State::AbilityState::Ready);
    EXPECT_EQ(actions.GetDefensiveActions(impact).size(), 1u);
    // The slot is still Ready at this point, so the missing capital alone empties the list.
    world.two->SetCapital(nullptr);
    EXPECT_TRUE(actions.GetDefensiveActions(impact).empty()) << "no capital, no superweapon";
}

}  // namespace
}  // namespace Quorvel::Testing

namespace Quorvel::Testing {
namespace {

// Sets just the two inputs the cases vary. The second constructor argument is 1 for all tiles,
// also for 6 and 7, which the bot holds.
std::shared_ptr<Bots::Perception::NationValuePerception> Seen(int graphId, float offense, int selfAdjacency) {
    auto seen = std::make_shared<Bots::Perception::NationValuePerception>(graphId, 1);
    seen->SetOffense(offense);
    seen->SetSelfAdjacency(selfAdjacency);
    return seen;
}

// The worth is the perceived offence, plus 5 when no nation of the bot is adjacent, and exactly 15
// is enough. Tile 0 gets 10 + 5 = 15 and tile 7 has 15 by itself. Tile 4 stays at 14.9 because its
// one adjacent nation denies the bonus, and tile 1 reaches just 9.9 + 5 = 14.9.
TEST(InfiltratorsStrategy, TargetsNationsWorthFifteenCountingFiveForOnesAwayFromTheBot) {
    Weapons world;
    auto& seen = world.bot->NationsPerception();
    seen.Set(0, Seen(0, 10.0f, 0));  // 10 + 5: taken
    seen.Set(4, Seen(4, 14.9f, 1));  // next to the bot: short of 15
    seen.Set(7, Seen(7, 15.0f, 2));  // the bot's own tile counts too
    seen.Set(1, Seen(1, 9.9f, 0));
    Bots::Superweapons::InfiltratorsUseStrategy strategy(world.scene->Resolve<Globe::IGlobeInfo>());
    const auto controller = std::make_shared<CountingController>(WeaponType::Infiltrators);
    const auto command = std::make_shared<Bots::Superweapons::SuperweaponUseCommand>(controller, world.two);
    std::vector<std::shared_ptr<Bots::Actions::IActionValuePerception>> actions;
    strategy.Evaluate(*world.bot, command, actions);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]->Defense(), 15.0f);
    // Three times the defence figure: 3 * 15 = 45.
    EXPECT_EQ(actions[0]->Overall(), 45.0f);
    EXPECT_EQ(actions[0]->Type(), GameActions::GameActionType::Expand);
    EXPECT_EQ(actions[0]->Origin(), world.two->Capital());
    // The proposals come in the order 0, 7, so this one aims at tile 7.
    actions[1]->Perform();
    ASSERT_EQ(controller->uses.size(), 1u);
    // The aim point is matched within 0.001, not exactly as in the dome case.
    EXPECT_NEAR(glm::distance(controller->uses[0], world.CountryPosition(7)), 0.0f, 1e-3f);
}

// A shot also strikes the point opposite its target, so both ends matter for the bot's tiles. The
// shot at 4 is still proposed, which means its far end misses 6 and 7.
TEST(SolarLaserStrategy, SkipsAShotWhoseFarSideWouldHitTheBot) {
    Weapons world;
    // Superpower 1 holds tile 0, opposite the bot's capital on 7, and tile 4; tile 6 is the bot's.
    Bots::Superweapons::DumbSolarLaserStrategy strategy(
        0.1f, world.scene->Resolve<Countries::DamageSystem::IDamageDealer>(), world.nationStorage);
    std::vector<std::shared_ptr<Bots::Actions::IAggressiveActionValuePerception>> actions;
    strategy.Evaluate(*world.bot, nullptr, actions);
    std::vector<int> targets;
    for (const auto& action : actions) {
        targets.push_back(action->TargetGraphId());
        // This case puts nothing into the bot's perception, so the target's worth is 0; the shot
        // is proposed all the same.
        EXPECT_EQ(action->Offense(), 0.0f) << "not perceived yet";
    }
    EXPECT_EQ(targets, (std::vector<int>{4})) << "the shot at 0 has its far side on the bot's capital";
}

// Runs three shots through one command. The first ends at IsAvailable, before Use is reached. The
// second reaches Use, which answers null, so NotifyUsed is skipped. The third gets a real action,
// and that same pointer is passed on.
TEST(SuperweaponUseCommand, FiresThroughTheControllerWhereItIsAvailableAndReportsAMadeUse) {
    Weapons world;
    const auto controller = std::make_shared<CountingController>(WeaponType::Tsar);
    Bots::Superweapons::SuperweaponUseCommand command(controller, world.two);
    controller->available = false;
    command.Execute(world.CountryPosition(0));
    EXPECT_TRUE(controller->uses.empty()) << "not available there";
    controller->available = true;
    command.Execute(world.CountryPosition(0));
    EXPECT_EQ(controller->uses, (std::vector<glm::vec3>{world.CountryPosition(0)}));
    EXPECT_TRUE(controller->notified.empty()) << "a use that made nothing is not reported";
    controller->made = world.factory->Create(2, 1.0f, GameActions::GameActionType::Attack, false);
    command.Execute(world.CountryPosition(4));
    EXPECT_EQ(controller->notified,
              (std::vector<std::shared_ptr<GameActions::IGameAction>>{controller->made}));
}

// Both tiles are hit by all four rockets, so the count ties at 4 and the perceived worth decides.
// At 5.0 against 5.0 the dome stays on 6; at 5.5 tile 7 takes it over, so the comparison has to be
// strict.
TEST(IronDomeStrategy, AnEqualCountMovesTheDomeOnlyToANationWorthMore) {
    struct Case {
        float laterWorth;
        int covered;
    };
    for (const auto c : {Case{5.0f, 6}, Case{5.5f, 7}}) {
        Weapons world;
        auto& seen = world.bot->NationsPerception();
        seen.Set(6, Seen(6, 5.0f, 1));
        seen.Set(7, Seen(7, c.laterWorth, 1));
        Bots::Superweapons::IronDomeSuperweaponUseStrategy dome(world.nationStorage);
        PerceivedImpact impact;
        for (int i = 0; i < 4; ++i) {
            impact.emplace_back(world.Hostile({{6, 5}, {7, 5}}), Bots::Perception::GeneralValuePerception());
        }
        std::vector<std::shared_ptr<Bots::Actions::IActionValuePerception>> actions;
        // The proposal is inspected but not performed, so no command is needed.
        dome.Evaluate(*world.bot, impact, nullptr, actions);
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0]->Origin(), world.nations->GetNationByCountryId(c.covered)) << c.laterWorth;
    }
}

// Tiles 0 and 4 are neighbours, so a blast on either takes in both and would score 7. What rules
// out 4 is the bot's tile 6 in its blast, not a low score.
TEST(AntiRocketStrategy, SkipsATargetWhoseBlastReachesTheBot) {
    Weapons world;
    // Two more on top of the one from the setup make three rockets on tile 0.
    world.nations->GetNationByCountryId(0)->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(2);
    // Wide enough to cover a tile's neighbours: from 4 it reaches the bot's 6, from 0 only 1, 2 and 4.
    constexpr float radius = 0.8f;
    const auto damage = world.scene->Resolve<Countries::DamageSystem::IDamageDealer>();
    // True if the tile appears in the forecast, whatever its points. It checks the geometry this
    // case rests on with the dealer the strategy gets, so a changed globe or radius stops the test
    // here and not at a puzzling score.
    const auto reaches = [&](int from, int tile) {
        for (const auto& [id, points] :
             damage->ForecastDamageDistribution(world.CountryPosition(from), radius)) {
            if (id == tile) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(reaches(4, 6));
    ASSERT_FALSE(reaches(0, 6) || reaches(0, 7));
    Bots::Superweapons::AntiRocketSuperweaponStrategy strategy(WeaponType::KaliStorm, radius, damage,
                                                               world.nationStorage);
    std::vector<std::shared_ptr<Bots::Actions::IAggressiveActionValuePerception>> actions;
    strategy.Evaluate(*world.bot, nullptr, actions);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->TargetGraphId(), 0);
    EXPECT_EQ(actions[0]->Offense(), 7.0f) << "tile 0: 3 rockets, a capital and itself; tile 4: 1 and itself";
}

// With 1, 2, 3 and 5 given to a third superpower, tiles 0 to 5 are all hostile to the bot. Even so
// tile 0 has just three enemy neighbours, 1, 2 and 4, one short of the four required.
TEST(DefaultSuperweaponStrategy, NeedsFourEnemyNeighbours) {
    Weapons world;
    world.AddSuperpower(3, {1, 2, 3, 5});
    // The strategy is handed the weapon rows, so the row for Tsar is in place before it is built.
    world.rows->Add(Row(WeaponType::Tsar, 1.0f, 0.1f, 10.0f));
    Bots::Superweapons::DefaultAggressiveSuperweaponStrategy strategy(
        WeaponType::Tsar, WeaponType::Tsar, world.rows, world.scene->Resolve<Globe::IGlobeInfo>(),
        world.scene->Resolve<Countries::DamageSystem::IDamageDealer>(), world.nationStorage);
    std::vector<std::shared_ptr<Bots::Actions::IAggressiveActionValuePerception>> actions;
    strategy.Evaluate(*world.bot, nullptr, actions);
    EXPECT_TRUE(actions.empty()) << "no tile of this globe has more than three neighbours";
}

}  // namespace
}  // namespace Quorvel::Testing

namespace Quorvel::Testing {
namespace {

// The bots installed beside two superweapon controllers; superpower 2 carries Tsar and Iron dome.
struct Wired : OffenceWorld {
    // The callback adds its bindings while the base class is being constructed, so it must not
    // touch the members of Wired. The powers and the bot follow once the container can resolve
    // IBotFactory.
    Wired()
        : OffenceWorld(OctantGlobe(), RegularRows(), TestRockets(), TestStaticData(), true, "", 0,
                       [](Quor::DI::Container& c) {
                           // Bound as a finished instance holding doubles for the two weapons
                           // superpower 2 carries.
                           c.Bind<Superweapons::SuperweaponControllerProvider>().FromInstance(
                               std::make_shared<Superweapons::SuperweaponControllerProvider>(
                                   Superweapons::SuperweaponControllerProvider::ControllerList{
                                       std::make_shared<CountingController>(WeaponType::Tsar),
                                       std::make_shared<CountingController>(WeaponType::IronDome)}));
                           c.Install(Bots::BotsInstaller{});
                       }) {
        one = AddSuperpower(1, {0});
        Armed(*one, 1);
        two = superpowers->AddSuperpower(Entry(2, {7, 6}), {WeaponType::Tsar, WeaponType::IronDome});
        bot = scene->Resolve<Bots::IBotFactory>()->Create(
            2, Game::Session::RemotePlayerSetup(0, WeaponType::Tsar, WeaponType::IronDome, 2, 0));
    }
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
    std::shared_ptr<Bots::IBot> bot;
};

// No strategy is passed in by hand here; the dome's comes from the installer. Five rockets
// forecast on tile 7 give 5 * 1.7 = 8.5.
TEST(SuperweaponActionsProvider, TheBoundStrategiesServeABotsOwnWeapons) {
    Wired world;
    const auto provider =
        world.scene->Resolve<Bots::Superweapons::SuperweaponActionsProvider::Factory>()->Create(*world.bot);
    // Slot 2 belongs to the dome. Slot 1, for Tsar, is left as the setup made it, which the last
    // check relies on.
    world.two->Abilities()->Superweapon2()->SetState(Ability::State::AbilityState::Ready);
    PerceivedImpact impact;
    for (int i = 0; i < 5; ++i) {
        world.offence->Launch(world.one, world.nations->GetNationByCountryId(0), world.CountryPosition(7),
                              world.RowOf(WeaponType::Cruise));
        const auto rocket = world.offenders->Entities().back();
        rocket->SetDamageDistribution({{7, 5}});
        impact.emplace_back(rocket, Bots::Perception::GeneralValuePerception());
    }
    const auto& defences = provider->GetDefensiveActions(impact);
    ASSERT_EQ(defences.size(), 1u);
    EXPECT_FLOAT_EQ(defences[0]->Defense(), 5 * 1.7f);
    EXPECT_TRUE(provider->GetAggressiveActions().empty()) << "the Tsar slot is not ready";
}

}  // namespace
}  // namespace Quorvel::Testing
