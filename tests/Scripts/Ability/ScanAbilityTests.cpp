/*
 * Checks the scan ability at two levels: the button's state machine, which research unlocks and
 * which cools down in match time, and ScanAbilityService, which sets IsScanning on the match
 * session for a span of real time. ScanWorld creates the session and joins both superpowers; tests
 * then use the ability or call the service directly, advance time and read the session. Run serves
 * for the match time waits and Frames for real time steps.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Ability/ScanAbilityService.h"
#include "AbilityWorld.h"

namespace {

using namespace Quorvel;
using Quorvel::Testing::AbilityWorld;
using S = Ability::State::AbilityState;

// The shipped " Abilities" table: a scan shows for 8 s and its button waits 60 s of match time.
constexpr float kScanTime = 8.0f;
constexpr float kScanCooldown = 60.0f;

// Dereferences the stored session, so it may be called only after ScanWorld's constructor has
// created one.
Game::Session::IGameSession& Match(AbilityWorld& world) {
    return *world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
                ->Value();
}

struct ScanWorld : AbilityWorld {
    ScanWorld() {
        scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
        Join(1);
        Join(2);
    }
    std::shared_ptr<Superpowers::Abilities::IAbility> Scan(int id) { return AbilitiesOf(id)->Scan(); }
    // Real seconds in frames of `dt`.
    void Frames(float seconds, float dt = 0.1f) {
        // The small tolerance stops the summed steps from adding a frame: 0.1 added fifty times
        // can end just below 5.0 and would otherwise give a fifty-first step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            Step(dt);
        }
    }
};

TEST(ScanAbility, ResearchUnlocksTheScanWhichCoolsDownAfterEveryUse) {
    ScanWorld world;
    const auto scan = world.Scan(1);
    EXPECT_EQ(scan->State(), S::Unavailable);
    EXPECT_EQ(scan->StateMachine()->Description(), "14_locked");
    scan->Use();
    EXPECT_EQ(scan->State(), S::Unavailable) << "no scan before the research";

    int changes = 0;
    const auto id = scan->AbilityCommand()->SubscribeCanExecuteChanged([&](auto&) { ++changes; });
    world.Power(1)->Effects().Set("TacticalHighlight", true);
    // Setting the same value again must not raise another change, which is why one change is
    // expected for two calls.
    world.Power(1)->Effects().Set("TacticalHighlight", true);
    scan->AbilityCommand()->UnsubscribeCanExecuteChanged(id);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scan->State(), S::Ready);
    EXPECT_EQ(scan->StateMachine()->Description(), "14_ready");

    scan->Use();
    EXPECT_EQ(scan->State(), S::Cooldown);
    EXPECT_EQ(scan->StateMachine()->Description(), "14_cooldown");
    EXPECT_TRUE(Match(world).IsScanning());
    // A use during the cooldown must neither scan nor restart the wait. The two runs below add up
    // to 60.5 s from the first use, just over the cooldown.
    scan->Use();
    EXPECT_EQ(scan->State(), S::Cooldown);
    world.Run(kScanCooldown - 1.0f);
    EXPECT_EQ(scan->State(), S::Cooldown);
    world.Run(1.5f);
    EXPECT_EQ(scan->State(), S::Ready) << "ready again once the cooldown action is gone";
}

TEST(ScanAbility, AComputerOpponentsScanShowsNothing) {
    ScanWorld world;
    world.Power(2)->Effects().Set("TacticalHighlight", true);
    const auto scan = world.Scan(2);
    ASSERT_EQ(scan->State(), S::Ready);
    scan->Use();
    EXPECT_EQ(scan->State(), S::Cooldown) << "its machine still runs";
    EXPECT_FALSE(Match(world).IsScanning());
    // Calls the service without the button, which shows that the service itself refuses an
    // opponent's scan.
    world.scene->Resolve<Ability::ScanAbilityService>()->Execute(2);
    EXPECT_FALSE(Match(world).IsScanning());
}

// A scan lasts its time in real seconds whatever the time scale; a pause only holds its end.
TEST(ScanAbility, TheScanLastsItsTimeInRealSeconds) {
    struct Case {
        const char* name;
        float timeScale;
        float pauseFrom;
        float pauseTo;
        float end;
    };
    // At triple speed the scan still ends at 8 s and not at 8/3 s. A pause from 2 to 6 s does not
    // extend it, as the time keeps counting. With a pause from 6 to 12 s the end at 8 s falls
    // inside the pause and is held until 12 s.
    for (const auto& c :
         {Case{"plain", 1.0f, -1.0f, -1.0f, kScanTime}, Case{"fast forward", 3.0f, -1.0f, -1.0f, kScanTime},
          Case{"paused before the end", 1.0f, 2.0f, 6.0f, kScanTime},
          Case{"paused over the end", 1.0f, 6.0f, 12.0f, 12.0f}}) {
        SCOPED_TRACE(c.name);
        ScanWorld world;
        const auto service = world.scene->Resolve<Ability::ScanAbilityService>();
        world.time->SetTimeScale(c.timeScale);
        service->Execute(1);
        float t = 0.0f;
        float ended = -1.0f;
        while (t < 20.0f && ended < 0.0f) {
            // The pause is set before the step, so it covers the frame that starts at t. With both
            // bounds at -1 the condition is never true and the case runs without a pause.
            world.Routines()->SetIsPaused(t >= c.pauseFrom - 1e-4f && t < c.pauseTo - 1e-4f);
            world.Step(0.1f);
            t += 0.1f;
            if (!Match(world).IsScanning()) {
                ended = t;
            }
        }
        // If the scan never ends within 20 s, `ended` stays -1 and this check fails. The tolerance
        // allows for one frame of 0.1 s and rounding.
        EXPECT_NEAR(ended, c.end, 0.15f);
    }
}

TEST(ScanAbility, ScanningAgainKeepsTheHighlightAndEndsAFullScanTimeAfterTheSecondStart) {
    ScanWorld world;
    const auto service = world.scene->Resolve<Ability::ScanAbilityService>();
    service->Execute(1);
    world.Frames(5.0f);
    ASSERT_TRUE(Match(world).IsScanning());
    int changes = 0;
    auto watch = Match(world).GetProperty<bool>("IsScanning").Subscribe([&](const bool&) { ++changes; });
    // Reset after subscribing, so a call made by Subscribe itself is not counted as a change.
    changes = 0;
    service->Execute(1);
    // This reaches 12.8 s after the first start, well past the 8 s at which the first scan alone
    // would have ended. The next 0.4 s pass the end of the second.
    world.Frames(kScanTime - 0.2f);
    EXPECT_TRUE(Match(world).IsScanning());
    EXPECT_EQ(changes, 0) << "no gap between the two scans";
    world.Frames(0.4f);
    EXPECT_FALSE(Match(world).IsScanning());
}

}  // namespace
