/*
 * Checks how a nation's attack command picks a rocket, when it refuses, and what it launches.
 * AttackWorld builds a match from given rocket rows and swaps the offence for a recorder, so
 * launches are noted and nothing flies. Tests fill silos, ask CanExecute about a target at a known
 * angle, then read the choice it left behind. Ranges in the rows are shares of 180 degrees, so a
 * maximum of 0.3 reaches 54 degrees.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "CapturingLog.h"
#include "MatchWorld.h"
#include "Rockets/AttackCommand.h"
#include "Rockets/Defenders/DefensiveRocketsInstaller.h"
#include "Rockets/RocketsInstaller.h"
#include "Rockets/WeaponTypeUtility.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace {

using namespace Quorvel;
using Rockets::OffenderData;
using Rockets::WeaponType;
using Testing::MatchWorld;

// Records the launches the attack command hands over.
class RecordingLauncher final : public Rockets::Offenders::IOffensiveRocketsController {
public:
    struct Launched {
        int power;
        int nation;
        glm::vec3 to;
        WeaponType type;
    };
    std::shared_ptr<GameActions::IGameAction> Launch(const std::shared_ptr<Superpowers::ISuperpower>& power,
                                                     const std::shared_ptr<Nations::INation>& from,
                                                     const glm::vec3& to,
                                                     const OffenderData& offenderData) override {
        launches.push_back({power->StaticData()->SuperpowerId(), from->GraphId(), to, offenderData.Type()});
        // The caller gets no action, because no flight is started.
        return nullptr;
    }
    void GetDravelOnTargetNonAlloc(const std::shared_ptr<Superpowers::ISuperpower>&, const glm::vec3&,
                                   Rockets::Offenders::AttackCollection&) override {}
    void PerformDravel(const Rockets::Offenders::AttackCollection&) override {}
    std::vector<Launched> launches;
};

// `max` holds one entry per level, while the minimum is the same at every level.
OffenderData Row(WeaponType type, float min, std::vector<float> max) {
    return OffenderData({.Type = type, .MinGlobeRange = min, .MaxGlobeRange = std::move(max)});
}

// A match whose nations get their attack command from the rockets installer.
struct AttackWorld {
    // `withDefence` installs the defence beside the rockets installer, as a match does.
    explicit AttackWorld(std::vector<OffenderData> rows, bool withDefence = false)
        : tables(std::make_shared<Rockets::RocketsRepository>(std::vector<Rockets::RocketStaticData>{},
                                                              std::move(rows))),
          launcher(std::make_shared<RecordingLauncher>()),
          world(Testing::OctantGlobe(), Testing::TestStaticData(), true, nullptr, 0,
                [this, withDefence](Quor::DI::Container& c) {
                    // Launches reach the recorder in place of the match's offence.
                    c.Decorate<Rockets::Offenders::IOffensiveRocketsController>(
                        [this](Quor::DI::Container&, const auto&) { return launcher; });
                    // The rows given to the test reach the match through this installer, so the
                    // command chooses among those rows alone.
                    c.Install(Rockets::RocketsInstaller(tables));
                    if (withDefence) {
                        c.Install(Rockets::Defenders::DefensiveRocketsInstaller{});
                    }
                }) {}

    // A point on the globe `degrees` away from the nation's country.
    static glm::vec3 Away(const Nations::INation& nation, float degrees) {
        // The axis is perpendicular to the country's position, so the turn follows a great circle
        // and the point ends up exactly `degrees` away at the same height. The fixed vector only
        // must not be parallel to the position, or the cross product would be zero and could not
        // be normalised.
        const glm::vec3 from = nation.Country()->Position();
        const glm::vec3 axis = glm::normalize(glm::cross(from, glm::vec3(0.3f, 1.0f, 0.1f)));
        return glm::angleAxis(glm::radians(degrees), axis) * from;
    }
    float RangeTo(const Nations::INation& nation, const glm::vec3& target) const {
        // Gives the distance in the unit of the rows: 90 degrees becomes 0.5. It asks the match's
        // own globe, so the result can serve as an exact bound.
        return world.scene->Resolve<Globe::IGlobeInfo>()->GetAngleBetweenPoints(nation.Country()->Position(),
                                                                                target) /
               180.0f;
    }

    // These two must stay above `world`. Members are initialised in declaration order, and the
    // function handed to the world reads them through `this`. That captured pointer is also why an
    // AttackWorld must stay where it was built.
    std::shared_ptr<Rockets::RocketsRepository> tables;
    std::shared_ptr<RecordingLauncher> launcher;
    MatchWorld world;
};

void Ready(Nations::INation& nation, const std::vector<WeaponType>& types) {
    for (const WeaponType type : types) {
        // One change for each listed type; the test that counts announcements relies on this.
        nation.Silos()->GetRockets(type).ModifyReadyCount(1);
    }
}

std::optional<WeaponType> Chosen(Rockets::IAttackCommand& command) {
    // A null pointer means no rocket is chosen, and becomes an empty optional that can be compared
    // with the expected type.
    const OffenderData* data = command.SelectedOffenderData();
    return data ? std::optional(data->Type()) : std::nullopt;
}

TEST(AttackCommandTest, PicksTheReadyRocketWithTheSmallestReachingRange) {
    struct Case {
        const char* name;
        float cruiseMax, irbmMax;
        std::vector<WeaponType> ready;
        float degrees;
        std::optional<WeaponType> expected;
    };
    // As shares of 180 degrees, 36 is 0.2, 90 is 0.5 and 10 is about 0.056. At 0.2 both 0.3 and
    // 0.25 reach, and the smaller 0.25 wins. At 0.5 only the ICBM's 1.0 reaches. At 0.056 the IRBM
    // is ruled out by its minimum of 0.1, and the ICBM takes over although its maximum is larger.
    const std::vector<Case> cases{
        {"a tie goes to the earlier type",
         0.3f,
         0.3f,
         {WeaponType::Cruise, WeaponType::IRBM},
         36.0f,
         WeaponType::Cruise},
        {"a shorter maximum wins",
         0.3f,
         0.25f,
         {WeaponType::Cruise, WeaponType::IRBM},
         36.0f,
         WeaponType::IRBM},
        {"only ready types count", 0.3f, 0.25f, {WeaponType::Cruise}, 36.0f, WeaponType::Cruise},
        {"beyond every short range",
         0.3f,
         0.25f,
         {WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM},
         90.0f,
         WeaponType::ICBM},
        {"inside no band", 0.3f, 0.25f, {WeaponType::Cruise, WeaponType::IRBM}, 90.0f, std::nullopt},
        {"below the IRBM's minimum",
         0.05f,
         0.25f,
         {WeaponType::IRBM, WeaponType::ICBM},
         10.0f,
         WeaponType::ICBM},
    };
    for (const Case& c : cases) {
        // The ICBM row is present in every case, so "inside no band" gets its empty result only
        // because no ICBM is ready.
        AttackWorld world({Row(WeaponType::Cruise, 0.0f, {c.cruiseMax}),
                           Row(WeaponType::IRBM, 0.1f, {c.irbmMax}), Row(WeaponType::ICBM, 0.0f, {1.0f})});
        auto power = world.world.AddSuperpower(1, {0});
        auto nation = MatchWorld::NationsOf(*power).at(0);
        Ready(*nation, c.ready);
        auto command = nation->AttackCommand();
        ASSERT_TRUE(command) << c.name;
        // CanExecute makes the choice as it answers, so it has to run before the choice is read on
        // the next check.
        EXPECT_EQ(command->CanExecute(AttackWorld::Away(*nation, c.degrees)), c.expected.has_value())
            << c.name;
        EXPECT_EQ(Chosen(*command), c.expected) << c.name;
    }
}

// Both ends of a band are inside, at the owner's level index; past the last entry the last one holds.
TEST(AttackCommandTest, RangeBoundsAreInclusiveAtTheLevelIndex) {
    // This world has no rockets and serves only to measure. The later worlds use the same globe
    // and the same nation, so the range they compute equals this one to the last bit.
    AttackWorld world({});
    auto power = world.world.AddSuperpower(1, {0});
    auto nation = MatchWorld::NationsOf(*power).at(0);
    const glm::vec3 target = AttackWorld::Away(*nation, 50.0f);
    const float range = world.RangeTo(*nation, target);

    // With minimum and maximum both equal to the range, the band is a single value, and an
    // exclusive comparison at either end would refuse it.
    AttackWorld exact({Row(WeaponType::Cruise, range, {range})});
    auto exactPower = exact.world.AddSuperpower(1, {0});
    auto exactNation = MatchWorld::NationsOf(*exactPower).at(0);
    Ready(*exactNation, {WeaponType::Cruise});
    EXPECT_TRUE(exactNation->AttackCommand()->CanExecute(target));

    // The first entry falls short of the target by half and the second just reaches it.
    AttackWorld levels({Row(WeaponType::IRBM, 0.0f, {range * 0.5f, range})});
    auto leveled = levels.world.AddSuperpower(1, {0});
    auto leveledNation = MatchWorld::NationsOf(*leveled).at(0);
    Ready(*leveledNation, {WeaponType::IRBM});
    auto command = leveledNation->AttackCommand();
    // Level 1 reads the first entry and level 2 the second. Level 7 lies past the end and still
    // reaches through the last entry, while level 0 does no better than level 1.
    for (const auto& [level, reaches] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {7, true}}) {
        // The command was obtained before the level changes, so it must read the level anew at
        // each call.
        leveled->SetIRBMLevel(level);
        EXPECT_EQ(command->CanExecute(target), reaches) << "IRBM level " << level;
    }
}

TEST(AttackCommandTest, BusyOrEmptyNationsAreUnavailableAndKeepTheirLastChoice) {
    AttackWorld world({Row(WeaponType::Cruise, 0.0f, {0.3f}), Row(WeaponType::ICBM, 0.0f, {1.0f})});
    auto power = world.world.AddSuperpower(1, {0});
    auto nation = MatchWorld::NationsOf(*power).at(0);
    auto command = nation->AttackCommand();
    const glm::vec3 near = AttackWorld::Away(*nation, 20.0f);
    // The silos are still empty, and that alone makes the command unavailable.
    EXPECT_FALSE(command->IsAvailable());

    // Rockets still being built make the nation available, but nothing can fly yet.
    nation->Silos()->GetRockets(WeaponType::ICBM).StartConstruction(1);
    EXPECT_TRUE(command->IsAvailable());
    EXPECT_FALSE(command->CanExecute(near));
    EXPECT_EQ(Chosen(*command), std::nullopt);

    Ready(*nation, {WeaponType::Cruise});
    EXPECT_TRUE(command->CanExecute(near));
    // An activity marks the nation as busy, although its Cruise rocket is still ready.
    nation->SetActivity(world.world.factory->Create(1, 10.0f, GameActions::GameActionType::Defend, false));
    EXPECT_FALSE(command->IsAvailable());
    // At 120 degrees the target is beyond the Cruise limit of 54, so a fresh choice could not be
    // Cruise. Finding Cruise afterwards shows that a busy nation is refused before any choosing.
    EXPECT_FALSE(command->CanExecute(AttackWorld::Away(*nation, 120.0f)));
    EXPECT_EQ(Chosen(*command), WeaponType::Cruise);

    // A nation that is gone leaves its command unavailable.
    nation->SetActivity(nullptr);
    // Confirms that clearing the activity makes the command work again, so the refusals below come
    // from the nation being gone.
    ASSERT_TRUE(command->CanExecute(near));
    const std::weak_ptr<Nations::INation> gone = nation;
    nation->Dispose();
    nation.reset();
    // The command is still held here. If it owned its nation, the nation would stay alive and this
    // would fail.
    ASSERT_TRUE(gone.expired());
    EXPECT_FALSE(command->IsAvailable());
    EXPECT_FALSE(command->CanExecute(near));
}

TEST(AttackCommandTest, ExecuteLaunchesTheChosenRocketAndSiloChangesAreAnnounced) {
    AttackWorld world({Row(WeaponType::Cruise, 0.0f, {0.3f}), Row(WeaponType::ICBM, 0.0f, {1.0f})});
    auto power = world.world.AddSuperpower(3, {0, 1});
    auto nation = MatchWorld::NationsOf(*power).at(1);
    auto command = nation->AttackCommand();
    int changes = 0;
    command->SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++changes; });
    Ready(*nation, {WeaponType::Cruise, WeaponType::ICBM});
    // One announcement for each of the two ready counts changed.
    EXPECT_EQ(changes, 2);

    const glm::vec3 far = AttackWorld::Away(*nation, 100.0f);
    // 100 degrees is about 0.56, beyond the Cruise limit of 0.3, so the ICBM is chosen.
    command->Execute(far);
    // The recorder takes no rocket from the silo, so the single ready ICBM serves this launch as
    // well.
    command->Execute(AttackWorld::Away(*nation, 179.0f));
    nation->Silos()->GetRockets(WeaponType::ICBM).Reduce(1);
    // With the ICBM gone only the Cruise is ready, and it cannot reach 100 degrees. This call
    // launches nothing, which leaves two records.
    command->Execute(far);
    ASSERT_EQ(world.launcher->launches.size(), 2u);
    EXPECT_EQ(world.launcher->launches[0].power, 3);
    EXPECT_EQ(world.launcher->launches[0].nation, nation->GraphId());
    EXPECT_EQ(world.launcher->launches[0].to, far);
    EXPECT_EQ(world.launcher->launches[0].type, WeaponType::ICBM);

    // Counted afresh, so that announcements from the launches and the reduction above do not
    // matter.
    const int before = changes;
    nation->Silos()->GetRockets(WeaponType::IRBM).StartConstruction(1);
    nation->Silos()->GetRockets(WeaponType::IRBM).ModifyDeconstructionCount(1);
    EXPECT_EQ(changes, before + 2) << "rockets being built and dismantled count too";
    command->Dispose();
    nation->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    EXPECT_EQ(changes, before + 2) << "a disposed command watches no silo";
}

// Every nation gets its attack command from the installer; the defend commands are the defence's,
// and a match without the defence is told once.
TEST(AttackCommandTest, TheInstallerArmsEveryNationAndNamesTheMissingDefendCommands) {
    for (const bool withDefence : {false, true}) {
        SCOPED_TRACE(withDefence ? "with the defence" : "without the defence");
        // Must exist before the world, since the messages are looked for from the building of the
        // match onwards.
        Testing::CapturingLog log;
        AttackWorld world({Row(WeaponType::Cruise, 0.0f, {1.0f})}, withDefence);
        auto power = world.world.AddSuperpower(1, {0, 1, 2});
        for (const auto& nation : MatchWorld::NationsOf(*power)) {
            EXPECT_TRUE(nation->AttackCommand());
            EXPECT_EQ(nation->QuickDefendCommand() != nullptr, withDefence);
            EXPECT_EQ(nation->ManualDefendCommand() != nullptr, withDefence);
        }
        const auto errors = log.Messages(Utilities::Logging::LogSeverity::Error);
        for (const char* missing :
             {"The match binds no quick defend command: its nations cannot defend themselves",
              "The match binds no manual defend command: its nations cannot intercept a chosen rocket"}) {
            // Whole messages are compared, so rewording one in the game code must be repeated
            // here. The count of one also shows that three nations do not cause three messages.
            EXPECT_EQ(std::count(errors.begin(), errors.end(), missing), withDefence ? 0 : 1) << missing;
        }
    }
}

// A nation whose owner id matches no superpower of the match has no level to read and nobody to
// launch for.
TEST(AttackCommandTest, ANationWithoutItsSuperpowerCannotAttack) {
    AttackWorld world({Row(WeaponType::Cruise, 0.0f, {1.0f})});
    // No superpower was added to this world, so the claimed nation has an owner id that leads
    // nowhere.
    auto orphan = world.world.nations->ClaimNation(9, 5);
    ASSERT_TRUE(orphan);
    Ready(*orphan, {WeaponType::Cruise});
    auto command = orphan->AttackCommand();
    ASSERT_TRUE(command);
    // Availability looks at the nation alone: it is idle and has a rocket. The refusal comes only
    // from CanExecute, even though 20 degrees is well within a range of 1.0.
    EXPECT_TRUE(command->IsAvailable());
    EXPECT_FALSE(command->CanExecute(AttackWorld::Away(*orphan, 20.0f)));
    // Execute has to refuse by itself too, without passing a missing superpower on to the
    // launcher.
    command->Execute(AttackWorld::Away(*orphan, 20.0f));
    EXPECT_TRUE(world.launcher->launches.empty());
}

}  // namespace
