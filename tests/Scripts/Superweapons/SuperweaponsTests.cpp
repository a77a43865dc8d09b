/*
 * Checks the parts around a superweapon one at a time: using and announcing it, finding its
 * controller, its aiming state, the action that is over from the start, the range circle and the
 * JSON tables of owners and icons. Recording doubles and inline JSON stand in for a full match,
 * and the last test reads the shipped assets. Several parts answer a bad request with a fallback
 * value and a log message, so those tests check both. A capturing log has to exist before the
 * calls whose messages it is asked for.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CapturingLog.h"
#include "Game/State/WeaponTypeToSessionStateMapping.h"
#include "GameActions/GameActionExtensions.h"
#include "MatchWorld.h"
#include "Rockets/View/IRangeDrawer.h"
#include "Rockets/WeaponTypeUtility.h"
#include "Superweapons/EmptyAction.h"
#include "Superweapons/SuperweaponController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "Superweapons/SuperweaponIconsRepository.h"
#include "Superweapons/SuperweaponRangeDrawer.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "TestAssets.h"
#include "TestSuperweapons.h"

namespace {

using namespace Quorvel;
using Game::State::GameSessionStateType;
using GameActions::GameActionState;
using Rockets::WeaponType;
using Utilities::Logging::LogSeverity;

using CountingController = Testing::RecordingSuperweapon;

TEST(SuperweaponController, AUseNeedsTheCapitalAndOnlyAnAnnouncedUseReachesTheListeners) {
    Testing::MatchWorld world(Testing::OctantGlobe(), Testing::TestStaticData());
    const auto power = world.AddSuperpower(1, {0, 1});
    CountingController weapon(WeaponType::Tsar);
    std::vector<int> heard;
    auto first = weapon.Used().Subscribe([&](const auto& action) { heard.push_back(action->Owner()); });
    // The first listener records the owner, 1, and this one a marker that is no owner here, so the
    // vector shows who was called and in which order.
    auto second = weapon.Used().Subscribe([&](const auto&) { heard.push_back(-1); });
    const glm::vec3 target(0.0f, 0.0f, 1.0f);

    const auto action = weapon.Use(power, target, nullptr);
    // An assertion and not an expectation, because the next line dereferences the action.
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Owner(), 1);
    EXPECT_TRUE(heard.empty()) << "a use is announced by its caller";
    weapon.NotifyUsed(action);
    EXPECT_EQ(heard, (std::vector{1, -1})) << "in subscription order";

    // The capital is gone while the slot still shows the weapon ready.
    power->SetCapital(nullptr);
    // Drops the entries of the first use, so that the final check speaks of the refused one alone.
    heard.clear();
    EXPECT_FALSE(weapon.IsAvailable(power, target));
    EXPECT_EQ(weapon.Use(power, target, nullptr), nullptr);
    // The one target is from the first use. The capital is checked before the weapon's own work
    // starts, so the refused use adds none.
    EXPECT_EQ(weapon.targets.size(), 1u) << "nothing of the use happens";
    EXPECT_TRUE(heard.empty());
}

TEST(SuperweaponControllerProvider, ServesEachTypeAndFallsBackToTheFirstWithAWarning) {
    const auto tsar = std::make_shared<CountingController>(WeaponType::Tsar);
    const auto dome = std::make_shared<CountingController>(WeaponType::IronDome);
    // Order matters here: the first controller, tsar, is the fallback for types that have none.
    const Superweapons::SuperweaponControllerProvider provider({tsar, dome});
    Testing::CapturingLog log;
    // Asks for the second controller first; a lookup that merely returned the head of the list
    // would fail here.
    EXPECT_EQ(provider.Get(WeaponType::IronDome), dome);
    EXPECT_EQ(provider.Get(WeaponType::Tsar), tsar);
    EXPECT_TRUE(log.Messages(LogSeverity::Warning).empty());

    // Asked twice on purpose: the warning is repeated for each fallback and not held back after
    // the first.
    EXPECT_EQ(provider.Get(WeaponType::Cruise), tsar);
    EXPECT_EQ(provider.Get(WeaponType::Cruise), tsar);
    EXPECT_EQ(log.Messages(LogSeverity::Warning),
              std::vector<std::string>(
                  2, "Specified superweapon is not implemented yet. Instead have this one: Tsar"))
        << "once per call";

    // Two controllers for one type would make the lookup ambiguous, so the constructor rejects the
    // list.
    EXPECT_THROW(Superweapons::SuperweaponControllerProvider(
                     {tsar, std::make_shared<CountingController>(WeaponType::Tsar)}),
                 std::invalid_argument);
}

TEST(WeaponTypeToSessionStateMapping, GivesEachSuperweaponItsAimingState) {
    const Game::State::WeaponTypeToSessionStateMapping mapping;
    const struct {
        WeaponType weapon;
        GameSessionStateType state;
    } cases[] = {
        {WeaponType::IronDome, GameSessionStateType::SuperweaponPending},
        {WeaponType::KaliStorm, GameSessionStateType::SuperweaponPending},
        {WeaponType::CobaltBomb, GameSessionStateType::SuperweaponPending},
        {WeaponType::Trident, GameSessionStateType::AttackSuperweaponPending},
        {WeaponType::StealthBomber, GameSessionStateType::AttackSuperweaponPending},
    };
    Testing::CapturingLog log;
    for (const auto& c : cases) {
        EXPECT_EQ(mapping.GetSessionStateForWeapon(c.weapon), c.state)
            << Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(c.weapon);
    }
    // Pins the numeric values as well as the names, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(GameSessionStateType::SuperweaponPending), 9);
    EXPECT_EQ(static_cast<int>(GameSessionStateType::AttackSuperweaponPending), 8);
    // Has to come before the Cruise lookup below, which logs an error.
    EXPECT_TRUE(log.Messages(LogSeverity::Error).empty());

    // An unmapped weapon leads to Idle and an error naming it, not to an exception.
    EXPECT_EQ(mapping.GetSessionStateForWeapon(WeaponType::Cruise), GameSessionStateType::Idle);
    EXPECT_EQ(log.Messages(LogSeverity::Error),
              std::vector<std::string>{
                  "No state specified for the weapon: Cruise! Add it to `WeaponTypeToSessionStateMapping`"});
}

TEST(EmptyAction, IsAnActionThatIsAlreadyOver) {
    const auto action = Superweapons::EmptyAction::Create(3);
    EXPECT_EQ(action->Owner(), 3);
    EXPECT_EQ(action->Id(), 0);
    EXPECT_EQ(action->State(), GameActionState::Completed);
    EXPECT_EQ(action->Progress(), 1.0f);
    EXPECT_EQ(action->Duration(), 1.0f);
    EXPECT_EQ(action->Type(), GameActions::GameActionType::None);
    // Active even though its state is Completed, so the one can't be read from the other.
    EXPECT_TRUE(action->IsActive());
    EXPECT_EQ(action->InnerActions().Count(), 0u);
    // Returns the action itself even though its type is None and not Attack.
    EXPECT_EQ(action->WhenType(GameActions::GameActionType::Attack), action);

    // The state never changes here; the single entry comes from the subscription, which hands over
    // the current value at once.
    std::vector<GameActionState> seen;
    auto watch = action->GetProperty<GameActionState>("State").Subscribe(
        [&](const GameActionState& state) { seen.push_back(state); });
    EXPECT_EQ(seen, std::vector{GameActionState::Completed}) << "waiting for its completion ends at once";
    // The helper must call back for a state reached before subscribing, or code waiting on an
    // empty action would hang. One call is expected, not two.
    int completed = 0;
    auto completion = GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *action, [&](GameActions::IGameAction&) { ++completed; });
    EXPECT_EQ(completed, 1);

    int disposing = 0;
    // Subscribed before Dispose, since the callback is raised by that call.
    auto disposed = action->SubscribeDisposing([&](auto&) { ++disposing; });
    action->Dispose();
    EXPECT_EQ(disposing, 1);
}

TEST(SuperweaponRangeDrawer, DrawsOneCircleAndLeavesItForAWeaponWithoutRange) {
    const auto circles = std::make_shared<Testing::RecordingCircles>();
    Superweapons::SuperweaponRangeDrawer drawer(circles);
    const glm::vec3 origin(0.0f, 0.0f, 5.0f);
    // Drawn directly and not through the drawer, which shows that DrawRange also replaces circles
    // it did not draw itself.
    circles->DrawRanges(origin, {0.3f, 0.5f});
    drawer.DrawRange(origin, 0.1f);
    EXPECT_EQ(circles->circles, std::vector{0.1f}) << "replaces every circle";
    drawer.DrawRange(origin, 0.0f);
    // A radius this close to zero counts as no range, so the test is not an exact comparison with
    // 0.
    drawer.DrawRange(origin, 1e-9f);
    EXPECT_EQ(circles->circles, std::vector{0.1f}) << "a radius of 0 leaves what was drawn";
    // Erasing takes this call; drawing a radius of 0 does not do it.
    drawer.ClearRange();
    EXPECT_TRUE(circles->circles.empty());
}

TEST(SuperweaponAssets, BindingsAndIconsAnswerByNameAndWeapon) {
    Testing::CapturingLog log;
    // Two entries are sound. The third names an unknown weapon and the fourth has none; both are
    // skipped without losing the others.
    const auto bindings = Superweapons::SuperweaponsBindingsRepository::FromJson(R"({"bindings": [
        {"superpower": "Russia", "superweapon": "Tsar"},
        {"superpower": "Russia", "superweapon": "Trident"},
        {"superpower": "Israel", "superweapon": "NoSuchWeapon"},
        {"superpower": "Iran"}]})");
    EXPECT_EQ(bindings.Bindings().size(), 2u);
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 2u) << "each broken entry is logged";
    EXPECT_EQ(bindings.GetSuperweaponForSuperpower("Russia"), WeaponType::Tsar) << "the first binding";
    EXPECT_EQ(bindings.GetSuperweaponForSuperpower("russia"), WeaponType::None) << "names are exact";
    // Its only entry was dropped above, so Israel answers like a superpower that was never listed.
    EXPECT_EQ(bindings.GetSuperweaponForSuperpower("Israel"), WeaponType::None);

    const auto icons = Superweapons::SuperweaponIconsRepository::FromJson(
        R"({"emptyIcon": "Empty", "icons": [{"weapon": "Tsar", "plusIcon": "TsarPlus", "readyIcon": "TsarReady"}]})");
    EXPECT_EQ(icons.EmptyIcon(), "Empty");
    EXPECT_EQ(icons.GetPlusIcon(WeaponType::Tsar), "TsarPlus");
    EXPECT_EQ(icons.GetReadyIcon(WeaponType::Tsar), "TsarReady");
    // A missing icon is an empty optional, whereas a missing binding is the value None.
    EXPECT_EQ(icons.GetPlusIcon(WeaponType::IronDome), std::nullopt);

    // Removes the two errors from the broken entries, so the count at the end covers the two bad
    // documents below.
    log.Clear();
    // Valid JSON of the wrong shape here, and text that is no JSON next. Each gives an empty
    // repository and one error instead of throwing.
    EXPECT_TRUE(Superweapons::SuperweaponsBindingsRepository::FromJson("[1, 2]").Bindings().empty());
    EXPECT_EQ(Superweapons::SuperweaponIconsRepository::FromJson("not json").GetReadyIcon(WeaponType::Tsar),
              std::nullopt);
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 2u);
}

// The shipped assets give every superweapon to one superpower and both its icons.
TEST(SuperweaponAssets, TheShippedAssetsCoverEverySuperweapon) {
    Testing::CapturingLog log;
    const auto folder = Testing::AssetsFolder() / "Superweapons";
    const auto bindings =
        Superweapons::SuperweaponsBindingsRepository::Load(folder / "SuperweaponBindings.json");
    const auto icons = Superweapons::SuperweaponIconsRepository::Load(folder / "SuperweaponIcons.json");
    // Checked after both loads: a skipped entry would show up here as an error.
    EXPECT_TRUE(log.Messages(LogSeverity::Error).empty());
    EXPECT_FALSE(icons.EmptyIcon().empty());
    // A weapon added to this list needs a binding and an icon entry in the shipped files before
    // the test passes again.
    for (const auto weapon : Rockets::WeaponTypeUtility::Superweapons) {
        SCOPED_TRACE(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(weapon));
        // Lookup goes from superpower to weapon, so owners are counted by hand. Exactly 1 catches
        // both a weapon nobody has (0) and one that two share (2).
        int owners = 0;
        for (const auto& binding : bindings.Bindings()) {
            owners += binding.Superweapon == weapon ? 1 : 0;
        }
        EXPECT_EQ(owners, 1);
        // Tests that the optional holds a value; the icon's name itself is not looked at.
        EXPECT_TRUE(icons.GetPlusIcon(weapon));
        EXPECT_TRUE(icons.GetReadyIcon(weapon));
    }
}

}  // namespace
