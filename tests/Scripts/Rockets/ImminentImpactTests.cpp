/*
 * Flies rockets past 80 percent of their way and checks the two reactions to them: a banner for
 * the local player and an automatic shot from a threatened nation. ReactionWorld sets up three
 * powers, gives their nations a command that logs its shots, and wires the service to both. A test
 * fires a rocket with a chosen forecast, runs the world and reads the banner count and the logged
 * shots. In a continued match the logging commands have to be attached after the load, since the
 * nations come with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Offenders/OffenceWorld.h"
#include "Rockets/ImminentImpactReactionService.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Rockets::Offenders::DamageDictionary;
using Rockets::Offenders::IOffender;

// Counts the banners and ignores their content. The world and the service share one instance,
// which lets a test read the count while the service posts to it.
class Banners final : public Rockets::ImminentImpactReactionService::Announcer {
public:
    void Post(const UiSystem::ImminentImpactAnnouncementData&) override { ++posted; }
    int posted = 0;
};

// A nation's manual defence that logs its shots and fires while `ready`.
class LoggedDefence final : public Rockets::IManualDefendCommand {
public:
    // The list and the flag are held by reference and shared by the commands of all six nations,
    // so the shots appear in firing order and one change of the flag affects every nation at once.
    // Both must outlive any use of the command.
    LoggedDefence(int graphId, std::vector<int>& shots, const bool& ready)
        : graphId_(graphId), shots_(shots), ready_(ready) {}
    void Execute(std::shared_ptr<IOffender> rocket) override {
        // The rocket can be moved away here because a shot is logged by the nation's id alone. A
        // refused call leaves no trace in the list.
        if (CanExecute(std::move(rocket))) {
            shots_.push_back(graphId_);
        }
    }
    bool CanExecute(std::shared_ptr<IOffender> rocket) override { return ready_ && rocket; }
    void Execute() override {}
    bool CanExecute() override { return false; }
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification) override {
        // Nothing is stored, so a listener never hears that `ready` has changed; CanExecute has to
        // be asked at the moment of firing.
        return 0;
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId) override {}

private:
    int graphId_;
    std::vector<int>& shots_;
    const bool& ready_;
};

// The local player (1) holds octants 0 and 1, an enemy (2) octants 2 and 3, a third power (3)
// octants 4 and 5. Rockets fly 10 s.
struct ReactionWorld : OffenceWorld {
    struct Setup {
        bool warnings = true;
        bool autoDefendLocal = true;
        bool autoDefendThird = true;
        bool targeted = false;
    };

    // A world to continue a saved match in (`newMatch` false) only knows the catalogue entries.
    explicit ReactionWorld(Setup setup, bool newMatch = true)
        : OffenceWorld(OctantGlobe(), RegularRows(), TestRockets(), TestStaticData(), newMatch, "", 1) {
        // The inner function copies both flags, because it outlives the call that made it and
        // references to the parameters would dangle.
        auto effects = [](bool warnings, bool autoDefend) {
            return [warnings, autoDefend](Superpowers::EffectsBlackboard& board) {
                board.Set("Warnings", warnings);
                board.Set("AutoDefend", autoDefend);
            };
        };
        if (newMatch) {
            // The setup varies the local power and the automatic defence of power 3. The enemy has
            // both effects on, and power 3 never has warnings, so a banner can be traced to the
            // local player.
            AddSuperpower(1, {0, 1}, effects(setup.warnings, setup.autoDefendLocal));
            AddSuperpower(2, {2, 3}, effects(true, true));
            AddSuperpower(3, {4, 5}, effects(false, setup.autoDefendThird));
            ArmDefences();
        } else {
            Entry(1, {0, 1});
            Entry(2, {2, 3});
            Entry(3, {4, 5});
        }
        Rockets::ImminentImpactReactionService::Services s;
        s.offenders = offenders;
        s.nations = nations;
        s.superpowers = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
        s.callbacks = callbacks;
        s.announcer = banners;
        // Gives the same answer for every rocket, whatever really flies at it. The flag is copied
        // because `setup` ends with the constructor.
        s.isTargeted = [targeted = setup.targeted](const IOffender&) { return targeted; };
        s.localPower = 1;
        service = std::make_unique<Rockets::ImminentImpactReactionService>(std::move(s));
    }

    void ArmDefences() {
        // Octants 0 to 5 have owners and therefore nations; 6 and 7 are free and have none to give
        // a command to.
        for (int graphId = 0; graphId < 6; ++graphId) {
            nations->GetNationByCountryId(graphId)->SetManualDefendCommand(
                std::make_shared<LoggedDefence>(graphId, shots, ready));
        }
    }
    // A rocket of `owner` whose forecast is `forecast`, from the owner's first octant.
    std::shared_ptr<IOffender> Fire(int owner, DamageDictionary forecast) {
        const int home = owner == 1 ? 0 : owner == 2 ? 2 : 4;
        // The rocket is aimed at octant 7, which belongs to nobody. Who is threatened comes solely
        // from the forecast set next, so a test can name any countries without moving the target.
        auto rocket = scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->LaunchAttack(
            CountryPosition(home), CountryPosition(7), owner, RowOf(WeaponType::Cruise), 0);
        rocket->SetDamageDistribution(std::move(forecast));
        return rocket;
    }

    std::shared_ptr<Banners> banners = std::make_shared<Banners>();
    std::vector<int> shots;
    bool ready = true;
    std::unique_ptr<Rockets::ImminentImpactReactionService> service;
};

TEST(ImminentImpact, WarnsTheLocalPlayerAndDefendsFromTheFirstThreatenedNationThatCanFire) {
    struct Case {
        const char* name;
        ReactionWorld::Setup setup;
        int owner;
        DamageDictionary forecast;
        int banners;
        std::vector<int> shots;
    };
    // In the first case country 1 could fire as well, yet 4 does, so the first threatened nation
    // is not the one with the lowest id. The banner there comes from the single point on country
    // 1. Banner and shot are independent: the cases include either one without the other.
    const std::vector<Case> cases{
        {"an enemy rocket touching one of the player's nations", {}, 2, {{4, 9}, {5, 9}, {1, 1}}, 1, {4}},
        {"the local player's own rocket at its own nation", {}, 1, {{0, 5}}, 0, {}},
        {"warnings off: no banner, the automatic defence still runs",
         {.warnings = false},
         2,
         {{1, 5}},
         0,
         {1}},
        {"a forecast with no country", {}, 2, {}, 0, {}},
        {"a rocket already being intercepted", {.targeted = true}, 2, {{1, 5}}, 1, {}},
        {"the first threatened nation's owner does not defend automatically",
         {.autoDefendThird = false},
         2,
         {{4, 5}, {0, 5}},
         1,
         {0}},
        {"the attacker's own nation and a free country are passed over",
         {},
         2,
         {{3, 5}, {6, 5}, {5, 1}},
         0,
         {5}},
    };
    for (const Case& c : cases) {
        ReactionWorld world(c.setup);
        world.Fire(c.owner, c.forecast);
        // 7.5 s of the 10 s flight is 0.75, just short of the threshold; the further second below
        // brings it to 0.85.
        world.Run(7.5f);
        EXPECT_EQ(world.banners->posted, 0) << c.name << ": not before 0.8";
        EXPECT_TRUE(world.shots.empty()) << c.name << ": not before 0.8";
        world.Run(1.0f);
        EXPECT_EQ(world.banners->posted, c.banners) << c.name;
        EXPECT_EQ(world.shots, c.shots) << c.name;
    }
}

TEST(ImminentImpact, ANationThatCannotFireIsPassedOverForTheNextThreatenedOne) {
    ReactionWorld world({});
    auto rocket = world.Fire(2, {{4, 5}, {1, 5}});
    // A nation may have no command at all. It is skipped like one that cannot fire, and the shot
    // goes to country 1, next in the forecast.
    world.nations->GetNationByCountryId(4)->SetManualDefendCommand(nullptr);
    world.Run(8.5f);
    EXPECT_EQ(world.shots, std::vector<int>{1});

    ReactionWorld busy({});
    busy.ready = false;
    busy.Fire(2, {{4, 5}, {1, 5}});
    busy.Run(8.5f);
    EXPECT_TRUE(busy.shots.empty()) << "no nation can fire";
    // The warning does not depend on whether anyone was able to shoot.
    EXPECT_EQ(busy.banners->posted, 1);
}

TEST(ImminentImpact, FlightsThatEndEarlyOrFlyInLegsTriggerNothing) {
    ReactionWorld world({});
    auto interrupted = world.Fire(2, {{1, 5}});
    world.Run(6.0f);
    // At 0.6 of the flight, the rocket loses its last hit points and never reaches 0.8.
    interrupted->SetHitPoints(0.0f);
    // A plane's two legs, outbound and back: a composite flight.
    Rockets::Offenders::LaunchData legs;
    legs.Start = world.CountryPosition(2);
    legs.Destination = world.CountryPosition(1);
    legs.SuperpowerId = 2;
    legs.OffenderData = &world.RowOf(WeaponType::Cruise);
    // Two legs of 5 s each make 10 s, and the 12 s run below covers them both. A plain flight with
    // the same forecast would bring a banner and a shot from country 1, so their absence is due to
    // the legs.
    legs.Actions = {{2, 5.0f, GameActions::GameActionType::Attack},
                    {2, 5.0f, GameActions::GameActionType::Return}};
    auto plane = world.scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->Launch(legs);
    plane->SetDamageDistribution({{1, 5}});
    world.Run(12.0f);
    EXPECT_EQ(world.banners->posted, 0);
    EXPECT_TRUE(world.shots.empty());
}

// A rocket past the threshold when the match was saved had its reactions then: a continue warns
// the returning player again but gives the automatic defence no second shot, which the match
// played on would not have had. One the save caught short of the threshold reacts on reaching it.
TEST(ImminentImpact, AfterAContinueARocketPastTheThresholdWarnsAgainButIsNotDefendedASecondTime) {
    std::string saved;
    {
        ReactionWorld world({});
        world.ready = false;  // no nation can fire as the rockets reach 0.8
        world.Fire(2, {{1, 5}});
        world.Run(4.0f);
        // At another of the player's nations: the first rocket's hit leaves it standing.
        world.Fire(2, {{0, 5}});
        world.Run(4.5f);  // the first rocket at 0.85, the second at 0.45
        // Fixes the state being saved: the first rocket has warned and found no defence, the
        // second has done neither.
        ASSERT_EQ(world.banners->posted, 1);
        ASSERT_TRUE(world.shots.empty());
        saved = world.Save();
    }
    ReactionWorld continued({}, false);
    continued.Load(saved);
    // Here `ready` has its default, true. A second defence of the first rocket would therefore
    // succeed and be logged, which gives the empty list below its meaning.
    continued.ArmDefences();
    continued.Step(0.1f);
    EXPECT_EQ(continued.banners->posted, 1) << "the local superpower came with the load";
    EXPECT_TRUE(continued.shots.empty()) << "the first rocket's defence ran before the save";
    // The second rocket goes from 0.45 to about 0.86 and passes the threshold on the way.
    continued.Run(4.0f);
    // One banner was the repeated warning for the first rocket, the other is the second rocket's
    // own.
    EXPECT_EQ(continued.banners->posted, 2);
    EXPECT_EQ(continued.shots, std::vector<int>{0}) << "the second rocket reached 0.8 after the continue";
}

}  // namespace
}  // namespace Quorvel::Testing
