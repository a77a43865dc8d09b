/*
 * These tests cover three developer tools: the button that submits logs, the naming of tiles in
 * the bots monitor, and the globe fixer. The button is driven through the cheats handler, whose
 * console switches decide whether it is shown. The fixer walks one object tree and copies local
 * placements from a reference tree, matching nodes by path. Small hand-built hierarchies with
 * distinct x positions show which node each value came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Development/BotsMonitor.h"
#include "Development/CheatsHandler.h"
#include "Development/FixGlobe.h"
#include "Development/SendLogsUI.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "logging/ILogger.h"

namespace {

using namespace Quorvel;
using Development::CheatsHandler;
using Development::GameConsole;
using Development::SendLogsUI;

struct CountingLogger final : Utilities::Logging::ILogger {
    int submitted = 0;
    void SubmitLogs() override { ++submitted; }
    void Dispose() override {}
};

TEST(SendLogsUITests, SubmitsTheLogsAndStandsBesideTheConsoleButton) {
    auto logger = std::make_shared<CountingLogger>();
    auto button = std::make_shared<SendLogsUI>();
    button->Init(logger);
    button->SendLogs();
    EXPECT_EQ(logger->submitted, 1);

    auto console = std::make_shared<GameConsole>();
    Development::CheatsServices services;
    // The handler reaches the button only through this callback, which also holds a share of the
    // button.
    services.ShowSendLogsButton = [button](bool shown) { button->SetShown(shown); };
    CheatsHandler cheats(console, services);
    EXPECT_TRUE(button->Shown());
    // The two switches are independent toggles. After "stealth", the first "hide" disables the
    // console as well and the second enables it again, but stealth still keeps the button hidden
    // until "stealth" is repeated. The last two steps turn "hide" on and off alone.
    struct Step {
        const char* command;
        bool shown;
    };
    // Shown exactly while the console is neither stealthy nor disabled, whichever switch moved.
    for (const Step s : {Step{"stealth", false}, Step{"hide", false}, Step{"hide", false},
                         Step{"stealth", true}, Step{"hide", false}, Step{"hide", true}}) {
        cheats.ExecuteCommand(s.command, {});
        EXPECT_EQ(button->Shown(), s.shown)
            << s.command << " stealth " << console->Stealth() << " disabled " << console->Disable();
    }
}

TEST(BotsMonitorTests, TileNamesAreTheirLastUnderscorePart) {
    struct Case {
        const char* object;
        const char* name;
    };
    // Only the text after the last underscore is kept, so "Tile_12_France" gives "France" and not
    // "12_France"; a name without an underscore comes back whole.
    for (const Case c : {Case{"Tile_12_France", "France"}, Case{"France", "France"}, Case{"Tile_", ""},
                         Case{"_Chile", "Chile"}, Case{"", ""}}) {
        EXPECT_EQ(Development::BotsMonitor::TileNameOf(c.object), c.name) << c.object;
    }
}

// A scene with the globe to fix and the reference it is fixed from.
struct GlobeScenes {
    GlobeScenes() {
        // The scene name is registered before it is loaded, with a loader that adds nothing, so
        // the tests start from just the two roots made below.
        registry->Register("Globes", [](Engine::Scene&, const nlohmann::json&) {});
        manager.LoadFirstScene("Globes");
        scene = manager.CreateObject("Globe");
        reference = manager.CreateObject("Reference");
    }
    static Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, float x) {
        auto& child = *parent.CreateChild(name);
        child.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        return child;
    }

    // The frame loop and the registry come before the manager because members are initialised in
    // declaration order and the manager is built from both.
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    Engine::SceneManager manager{frames, registry};
    std::shared_ptr<Engine::GameObject> scene;
    std::shared_ptr<Engine::GameObject> reference;
};

TEST(FixGlobeTests, CopiesThePlacementOfEachNodeFoundByItsPathAndStopsWhereNoneIs) {
    GlobeScenes globes;
    auto& tiles = GlobeScenes::Child(*globes.scene, "Tiles", 0.0f);
    auto& france = GlobeScenes::Child(tiles, "France", 0.0f);
    auto& paris = GlobeScenes::Child(france, "Paris", 0.0f);
    auto& atlantis = GlobeScenes::Child(tiles, "Atlantis", 7.0f);
    // Shares its name with a node that does have a counterpart, but sits under a parent that has
    // none, so it must keep its 8.
    auto& below = GlobeScenes::Child(atlantis, "Paris", 8.0f);

    auto& refTiles = GlobeScenes::Child(*globes.reference, "Tiles", 1.0f);
    auto& refFrance = GlobeScenes::Child(refTiles, "France", 2.0f);
    refFrance.GetTransform().SetLocalScale(glm::vec3(3.0f));
    refFrance.GetTransform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f)));
    GlobeScenes::Child(refFrance, "Paris", 4.0f);
    // A decoy: matching by name alone could give the fixed Paris this 9 instead of the 4 found
    // under Tiles and France.
    GlobeScenes::Child(*globes.reference, "Paris", 9.0f);  // same name at another path

    Development::FixGlobe fix;
    // A plain pointer that owns nothing; the fixture keeps the reference object alive while the
    // fixer uses it.
    fix.Reference = globes.reference.get();
    fix.Fix(*globes.scene, "");
    EXPECT_EQ(tiles.GetTransform().LocalPosition().x, 1.0f);
    EXPECT_EQ(france.GetTransform().LocalPosition().x, 2.0f);
    EXPECT_EQ(france.GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(france.GetTransform().LocalRotation(), refFrance.GetTransform().LocalRotation());
    EXPECT_EQ(paris.GetTransform().LocalPosition().x, 4.0f);
    EXPECT_EQ(atlantis.GetTransform().LocalPosition().x, 7.0f) << "no counterpart: left alone";
    EXPECT_EQ(below.GetTransform().LocalPosition().x, 8.0f) << "nor its children";
}

}  // namespace
