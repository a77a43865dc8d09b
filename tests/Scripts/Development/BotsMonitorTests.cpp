/*
 * The test follows a developer monitor that lists a match's superpowers and bots as they appear.
 * The monitor is created and initialised inside the match's dependency scope, so it is listening
 * before the setup creates the bots. Once setup has finished, its lists, labels and lookups are
 * compared with the catalogue and the globe. Further bots are then made through the same factory,
 * before and after the monitor is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Development/BotsMonitor.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Testing {
namespace {

using Development::BotsMonitor;

// A new match of superpower 1 against 2 and 3, watched by a monitor made before its bots.
TEST(BotsMonitorTests, ListsTheMatchsBotsAndSuperpowersUntilDestroyed) {
    // Made when the match's scope starts, as the developer build's is.
    struct Watch {
        std::shared_ptr<BotsMonitor> Monitor = std::make_shared<BotsMonitor>();
    };
    // Declared before the world because the binding below captures it by reference and fills it
    // while the scope is being built.
    std::shared_ptr<BotsMonitor> monitor;
    GameSceneWorld world(NewMatchDescription(1, 2), [&](Quor::DI::Container& c) {
        c.Bind<Watch>()
            .AsSingle([&monitor](Quor::DI::Container& scope) {
                auto watch = std::make_shared<Watch>();
                watch->Monitor->Init(scope.Resolve<Bots::DefaultBot::Factory>(),
                                     scope.Resolve<BotsMonitor::SuperpowerStorage>(),
                                     scope.Resolve<Globe::IGlobeInfo>());
                monitor = watch->Monitor;
                return watch;
            })
            .NonLazy();
    });
    // Setup is spread over frames, so the world is stepped until it reports completion, with 200
    // frames as the limit.
    for (int frame = 0; frame < 200 && !world.scene->Resolve<Game::GameDataSetup>()->IsFinished(); ++frame) {
        world.Step();
    }
    ASSERT_NE(monitor, nullptr);
    auto names = [&](const std::vector<int>& ids) {
        std::vector<std::string> found;
        for (int id : ids) {
            found.push_back(GameSceneCatalogue()->GetById(id)->Name());
        }
        return found;
    };
    ASSERT_EQ(monitor->Superpowers.size(), 3u);
    EXPECT_EQ(monitor->SuperpowerLabels, names({1, 2, 3}));
    // Superpower 1 is the player's and gets no bot, hence two bots for three superpowers.
    ASSERT_EQ(monitor->Bots.size(), 2u);
    EXPECT_EQ(monitor->BotLabels, names({2, 3}));
    EXPECT_EQ(monitor->Bots[1]->SuperpowerId(), 3);
    ASSERT_NE(monitor->GetPowerById(2), nullptr);
    EXPECT_EQ(monitor->GetPowerById(2)->StaticData()->SuperpowerId(), 2);
    EXPECT_EQ(monitor->GetPowerById(99), nullptr);
    const auto& tiles = world.scene->Resolve<Globe::IGlobeInfo>()->Tiles();
    EXPECT_EQ(monitor->GetTileName(0), BotsMonitor::TileNameOf(tiles[0]->Name()));
    // The tile count is the first index past the end; it and -1 give an empty name instead of
    // failing.
    EXPECT_EQ(monitor->GetTileName(static_cast<int>(tiles.size())), "");
    EXPECT_EQ(monitor->GetTileName(-1), "");

    auto factory = world.scene->Resolve<Bots::DefaultBot::Factory>();
    factory->Create(1, {});
    EXPECT_EQ(monitor->BotLabels.back(), names({1}).front()) << "a bot made later is listed too";
    monitor->OnDestroy();
    factory->Create(2, {});
    EXPECT_EQ(monitor->Bots.size(), 3u) << "a destroyed monitor no longer listens";
}

}  // namespace
}  // namespace Quorvel::Testing
