/*
 * Checks the per-tile rocket counts that the view service writes into tile renderers while it is
 * enabled. A stub planner gives the same answer for each target and counts the questions, which
 * shows how often the service recounts and which tiles it skips. Counts come in over the steps
 * after Enable, so the tests step the match before reading them.
 */
#include <gtest/gtest.h>

#include "Countries/Visuals/TileView.h"
#include "GlobeViewWorld.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "VisualEffects/GlobeEffects/DravelViewService.h"
#include "VisualEffects/ShaderIDs.h"
#include "engine/Render/ShaderGlobals.h"

namespace {

using namespace Quorvel;

// Plans two rockets on every target it is asked about, and counts the questions.
struct TwoRocketsEverywhere final : Rockets::Offenders::IOffensiveRocketsController {
    std::shared_ptr<GameActions::IGameAction> Launch(const std::shared_ptr<Superpowers::ISuperpower>&,
                                                     const std::shared_ptr<Nations::INation>&,
                                                     const glm::vec3&,
                                                     const Rockets::OffenderData&) override {
        return nullptr;
    }
    void GetDravelOnTargetNonAlloc(const std::shared_ptr<Superpowers::ISuperpower>& power, const glm::vec3&,
                                   Rockets::Offenders::AttackCollection& attacks) override {
        // Assigning replaces whatever the collection held, so a reused one still ends with two
        // attacks and does not grow.
        ++asked;
        attacks.Superpower = power;
        attacks.Attacks.assign(2, {});
    }
    void PerformDravel(const Rockets::Offenders::AttackCollection&) override {}
    int asked = 0;
};

struct DravelView : testing::Test {
    void SetUp() override { Engine::ShaderGlobals::Reset(); }

    float Count(int tile) const {
        // The fallback of -1 tells a tile that was never written from one whose count is 0.
        return w.Tile(tile)->Renderer().PropertyBlock().GetFloat(VisualEffects::ShaderIDs::DRRocketCount(),
                                                                 -1.0f);
    }
    int TileCount() const { return static_cast<int>(w.globe->Info()->Tiles().size()); }

    GlobeViewWorld w;
    std::shared_ptr<TwoRocketsEverywhere> rockets = std::make_shared<TwoRocketsEverywhere>();
    // Declared last because it is built from the world and the stub above, and so it is also
    // destroyed before them. The repository pointer shares ownership with the environment while
    // pointing at the globe, so the environment stays alive as long as the service holds it.
    VisualEffects::GlobeEffects::DravelViewService view{
        {w.globe->Info(), std::shared_ptr<Globe::ICountriesViewRepository>(w.environment, w.globe), rockets,
         w.match->scene->Resolve<Superpowers::SuperpowerSiloWatcher>()}};
};

TEST_F(DravelView, CountsFollowTheSilosOwnTilesShowZeroAndDisableStopsTheUpdates) {
    auto player = w.AddSuperpower(0);
    auto capital = w.match->nations->ClaimCapital(1, 10);
    player->Nations().Add(capital);
    player->Nations().Add(w.match->nations->ClaimNation(1, 11));
    view.Enable(player);
    EXPECT_TRUE(Engine::ShaderGlobals::IsKeywordEnabled("DR_DOTS"));
    EXPECT_EQ(Count(12), 0.0f) << "every tile starts at 0";
    w.match->Step(0.1f);
    w.match->Step(0.1f);
    EXPECT_EQ(Count(12), 2.0f);
    EXPECT_EQ(Count(10), 0.0f) << "the player's own tiles, whatever reaches them";
    EXPECT_EQ(Count(11), 0.0f);
    // Two tiles belong to the player and are not asked about; each other tile is asked about
    // exactly once.
    EXPECT_EQ(rockets->asked, TileCount() - 2);

    view.Disable();
    EXPECT_FALSE(Engine::ShaderGlobals::IsKeywordEnabled("DR_DOTS"));
    EXPECT_EQ(Count(12), 0.0f);
    const int asked = rockets->asked;
    // A changed silo is what triggers a recount while the view is enabled, so this would raise the
    // count if a subscription had survived Disable.
    capital->Silos()->GetRockets(Rockets::WeaponType::Cruise).ModifyReadyCount(3);
    w.match->Step(0.1f);
    w.match->Step(0.1f);
    EXPECT_EQ(rockets->asked, asked) << "no recount after Disable";
    EXPECT_EQ(Count(12), 0.0f);
}

// Enabling twice could leave two subscriptions, which shows in the number of questions and not in
// the tile values.
TEST_F(DravelView, EnablingTwiceKeepsOneSubscription) {
    auto player = w.AddSuperpower(0);
    auto capital = w.match->nations->ClaimCapital(1, 10);
    player->Nations().Add(capital);
    view.Enable(player);
    view.Enable(player);
    w.match->Step(0.1f);
    w.match->Step(0.1f);
    // The first count has finished by now, so resetting leaves just the questions caused by the
    // change below.
    rockets->asked = 0;
    capital->Silos()->GetRockets(Rockets::WeaponType::Cruise).ModifyReadyCount(1);
    w.match->Step(0.1f);
    w.match->Step(0.1f);
    EXPECT_EQ(rockets->asked, TileCount() - 1) << "one recount per change";
    view.Disable();
    // A second subscription that Disable had missed would answer this change and push the total
    // above one recount.
    capital->Silos()->GetRockets(Rockets::WeaponType::Cruise).ModifyReadyCount(1);
    w.match->Step(0.1f);
    w.match->Step(0.1f);
    EXPECT_EQ(rockets->asked, TileCount() - 1) << "nothing left subscribed";
}

}  // namespace
