/*
 * Tests the life of scenes, objects and components: loading and unloading, the order of hooks,
 * injection, templates, transforms and authored values. Most tests use the SceneWorld fixture,
 * register a builder, load it through the SceneManager and step the frame loop by hand. Probe
 * components write their hooks to a shared log, and the tests compare that log with the exact
 * expected order. Requests made with the Async calls take effect in a later step, while
 * LoadFirstScene finishes before it returns, leaving Start for the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "ConsoleCapture.h"
#include "TemporaryFolder.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Injection.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "logging/Platform/EngineConsole.h"

namespace {

using namespace Quorvel::Engine;
using Log = std::vector<std::string>;
using Quorvel::Utilities::Logging::Platform::EngineConsole;

struct Services {
    std::string greeting = "hello";
};

// Records its hooks as "<tag>:<hook>".
class Probe : public Component, public IInitializedBy<Services> {
public:
    // Keeps a reference to the log, so the log must outlive the probe.
    Probe(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    // Writes the greeting as well, so the log shows which Services object was injected.
    void Init(Services& services) override { log_.push_back(tag_ + ":Init " + services.greeting); }
    // Runs inside Awake, after the entry is logged. It can be set after AddComponent in a builder,
    // because hooks wait there until the build is over.
    std::function<void()> onAwake;

protected:
    void Awake() override {
        log_.push_back(tag_ + ":Awake");
        if (onAwake) {
            onAwake();
        }
    }
    void OnEnable() override { log_.push_back(tag_ + ":OnEnable"); }
    void Start() override { log_.push_back(tag_ + ":Start"); }
    void OnDisable() override { log_.push_back(tag_ + ":OnDisable"); }
    void OnDestroy() override { log_.push_back(tag_ + ":OnDestroy"); }

private:
    Log& log_;
    std::string tag_;
};

class Throwing : public Component {
protected:
    // Stands for a faulty component, to show that one bad hook does not stop the rest of the
    // scene.
    void Awake() override { throw std::runtime_error("awake failed"); }
};

// Holds what a scene test needs. The manager is created on the first call to Scenes().
struct SceneWorld : ::testing::Test {
    std::shared_ptr<FrameLoop> frames = std::make_shared<FrameLoop>();
    std::shared_ptr<SceneRegistry> registry = std::make_shared<SceneRegistry>();
    std::unique_ptr<SceneManager> scenes;
    Log log;
    Quorvel::Testing::ConsoleCapture console;

    // Members are destroyed in reverse order, so the log would go before the manager. Resetting
    // the manager here lets hooks that run during teardown still write to a live log.
    ~SceneWorld() override { scenes.reset(); }
    SceneManager& Scenes() {
        if (!scenes) {
            scenes = std::make_unique<SceneManager>(frames, registry);
        }
        return *scenes;
    }
    // Runs whole frames of 0.02 seconds, so a test decides exactly when queued work and Start
    // happen.
    void Step(int count = 1) { frames->StepFrames(count, 0.02f); }
};

// A root "root" with a probe, an active child "a" and an inactive child "b", each with a probe.
void BuildProbes(Scene& scene, Log& log) {
    scene.SetInjector(InjectorFor(std::make_shared<Services>()));
    auto root = scene.CreateObject("root");
    root->AddComponent<Probe>(log, "root");
    root->CreateChild("a")->AddComponent<Probe>(log, "a");
    auto b = root->CreateChild("b");
    b->AddComponent<Probe>(log, "b");
    // Switched off while the scene is still being built, so b gets its services but no Awake until
    // a test activates it.
    b->SetActive(false);
}

TEST_F(SceneWorld, LoadCompletesOnALaterFrameInjectingBeforeCreationHooks) {
    registry->Register("Menu", [&](Scene& scene, const nlohmann::json&) {
        log.push_back("build");
        BuildProbes(scene, log);
    });
    Log loadedEvents;
    auto loadedSubscription =
        Scenes().SceneLoaded.Subscribe([&](Scene& s) { loadedEvents.push_back(s.Name()); });
    auto operation = Scenes().LoadSceneAsync("Menu");
    // The request is only queued: the builder has not even run until the next step.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(log.empty());

    Step();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Failed());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(loadedEvents, Log{"Menu"});
    // Every component is given its services (inactive ones too) before any hook; the
    // inactive child sleeps; Start follows at the start of the frame.
    EXPECT_EQ(log, (Log{"build", "root:Init hello", "a:Init hello", "b:Init hello", "root:Awake",
                        "root:OnEnable", "a:Awake", "a:OnEnable", "root:Start", "a:Start"}));
    auto scene = Scenes().GetSceneByName("Menu");
    ASSERT_TRUE(scene);
    EXPECT_EQ(Scenes().ActiveScene(), scene);
}

TEST_F(SceneWorld, ActivationDeactivationAndDestructionRunTheirHooksOnce) {
    registry->Register("Menu", [&](Scene& scene, const nlohmann::json&) { BuildProbes(scene, log); });
    auto scene = Scenes().LoadFirstScene("Menu");
    GameObject* root = scene->Find("root");
    GameObject* b = scene->Find("b");
    ASSERT_TRUE(root && b);
    // Lets the pending Start calls run, so that clearing the log leaves just what the test causes.
    Step();
    log.clear();

    b->SetActive(true);
    // The first activation wakes b within the SetActive call, while its Start waits for the next
    // frame.
    EXPECT_EQ(log, (Log{"b:Awake", "b:OnEnable"}));
    Step();
    EXPECT_EQ(log.back(), "b:Start");
    log.clear();

    root->SetActive(false);
    EXPECT_EQ(log, (Log{"root:OnDisable", "a:OnDisable", "b:OnDisable"}));
    // Switching off a parent leaves the child's own flag alone, which is why b comes back with the
    // root later.
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveSelf());
    log.clear();
    root->SetActive(true);
    Step();
    // Awake and Start never run twice.
    EXPECT_EQ(log, (Log{"root:OnEnable", "a:OnEnable", "b:OnEnable"}));
    log.clear();

    // Disabling the component leaves its object active, so the children get no hook.
    root->GetComponent<Probe>()->SetEnabled(false);
    EXPECT_EQ(log, (Log{"root:OnDisable"}));
    log.clear();

    // Keeps the object alive past Destroy, so its state can still be read below.
    auto held = root->shared_from_this();
    root->Destroy();
    // The root's probe was already disabled, so it gets no second OnDisable. The whole tree is
    // disabled before the first OnDestroy, with parents ahead of children in both passes.
    EXPECT_EQ(log, (Log{"a:OnDisable", "b:OnDisable", "root:OnDestroy", "a:OnDestroy", "b:OnDestroy"}));
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_TRUE(scene->RootObjects().empty());
    EXPECT_EQ(held->GetScene(), nullptr);
}

TEST_F(SceneWorld, UnloadDestroysTheObjectsAndMovesTheActiveScene) {
    registry->Register("First", [&](Scene& scene, const nlohmann::json&) { BuildProbes(scene, log); });
    registry->Register("Second", [](Scene& scene, const nlohmann::json&) { scene.CreateObject("other"); });
    auto first = Scenes().LoadFirstScene("First");
    auto second = Scenes().LoadSceneAsync("Second");
    Step();
    ASSERT_TRUE(second->IsDone());
    // Loading another scene does not change the active one, and CreateObject on the manager puts
    // new objects into the active scene.
    EXPECT_EQ(Scenes().ActiveScene(), first);
    EXPECT_EQ(Scenes().CreateObject("spawned")->GetScene(), first.get());
    log.clear();

    Log unloaded;
    auto unloadedSubscription =
        Scenes().SceneUnloaded.Subscribe([&](Scene& s) { unloaded.push_back(s.Name()); });
    auto unload = Scenes().UnloadSceneAsync("First");
    // Unloading waits for the next step too, so the scene still counts as loaded here.
    EXPECT_TRUE(Scenes().IsLoaded("First"));
    Step();
    ASSERT_TRUE(unload->IsDone());
    EXPECT_FALSE(unload->Failed());
    // b was not woken, so it gets neither OnDisable nor OnDestroy.
    EXPECT_EQ(log, (Log{"root:OnDisable", "a:OnDisable", "root:OnDestroy", "a:OnDestroy"}));
    EXPECT_EQ(unloaded, Log{"First"});
    // The shared pointer keeps the Scene readable after the manager has dropped it.
    EXPECT_EQ(first->GetState(), Scene::State::Unloaded);
    EXPECT_EQ(Scenes().ActiveScene()->Name(), "Second");
    EXPECT_EQ(Scenes().LoadedScenes().size(), 1u);
}

TEST_F(SceneWorld, FailedRequestsReportTheirReasonThroughTheOperation) {
    registry->Register("Good", [](Scene& scene, const nlohmann::json&) { scene.CreateObject("x"); });
    registry->Register("Broken", [](Scene& scene, const nlohmann::json&) {
        // Leaves an object behind before the throw, so the failure hits a partly built scene,
        // which must not end up among the loaded ones.
        scene.CreateObject("half");
        throw std::runtime_error("missing asset");
    });
    Scenes().LoadFirstScene("Good");
    struct Case {
        std::shared_ptr<EngineAsyncOperation> operation;
        std::string error;
    };
    // Bad requests do not throw. Each returns an operation that is still open and gets its error
    // in the next step, and the same text also goes to the console.
    std::vector<Case> cases{
        {Scenes().LoadSceneAsync("Nowhere"), "Scene Nowhere cannot be loaded: it is not registered"},
        {Scenes().LoadSceneAsync("Good"), "Scene Good cannot be loaded: it is already loaded"},
        {Scenes().UnloadSceneAsync("Broken"), "Scene Broken cannot be unloaded: it is not loaded"},
        {Scenes().LoadSceneAsync("Broken"), "Scene Broken failed to build: missing asset"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.operation->IsDone());
    }
    Step();
    for (const auto& c : cases) {
        ASSERT_TRUE(c.operation->IsDone());
        EXPECT_TRUE(c.operation->Failed());
        EXPECT_EQ(c.operation->Error(), c.error);
        EXPECT_THAT(console.Text(), ::testing::HasSubstr(c.error));
    }
    EXPECT_FALSE(Scenes().IsLoaded("Broken"));
    EXPECT_EQ(Scenes().LoadedScenes().size(), 1u);
    // LoadFirstScene has no operation to carry the error, so it throws.
    EXPECT_THROW(Scenes().LoadFirstScene("Nowhere"), std::runtime_error);
}

TEST_F(SceneWorld, HeldActivationWaitsAtNinetyPercentAndUnloadThenLoadRunsInOrder) {
    int builds = 0;
    registry->Register("Game", [&](Scene& scene, const nlohmann::json&) {
        ++builds;
        scene.CreateObject("board");
    });
    // Passing false holds back activation: however many frames pass, progress stays at 0.9 until
    // it is allowed.
    auto load = Scenes().LoadSceneAsync("Game", false);
    Step(3);
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(Scenes().IsLoaded("Game"));
    load->SetAllowSceneActivation(true);
    Step();
    ASSERT_TRUE(load->IsDone());
    auto firstHandle = Scenes().GetSceneByName("Game")->Handle();

    auto unload = Scenes().UnloadSceneAsync("Game");
    // Both requests are queued for the same frame. If the load ran before the unload, it would
    // fail because the scene is already loaded.
    auto reload = Scenes().LoadSceneAsync("Game");
    Step();
    EXPECT_FALSE(unload->Failed());
    EXPECT_FALSE(reload->Failed());
    EXPECT_EQ(builds, 2);
    // A reload gives a new scene with its own handle, even under the same name.
    EXPECT_NE(Scenes().GetSceneByName("Game")->Handle(), firstHandle);
}

TEST_F(SceneWorld, ComponentsAddedToALoadedSceneAreInjectedAndWokenAtOnce) {
    registry->Register("Menu", [&](Scene& scene, const nlohmann::json&) {
        scene.SetInjector(InjectorFor(std::make_shared<Services>(Services{"late"})));
        scene.CreateObject("holder")->AddComponent<Throwing>();
    });
    auto scene = Scenes().LoadFirstScene("Menu");
    // A throwing hook is reported and the rest of the scene goes on.
    EXPECT_THAT(console.Text(), ::testing::HasSubstr("awake failed"));
    auto& probe = scene->Find("holder")->AddComponent<Probe>(log, "p");
    // In a loaded scene injection, Awake and OnEnable happen inside AddComponent, so they are
    // logged before it returns. Only Start waits for a frame.
    EXPECT_EQ(log, (Log{"p:Init late", "p:Awake", "p:OnEnable"}));
    Step();
    EXPECT_EQ(log.back(), "p:Start");
    log.clear();
    // Destroys the component alone, so the holder can still be found. The reference must not be
    // used after this.
    probe.Destroy();
    EXPECT_EQ(log, (Log{"p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(scene->Find("holder")->GetComponent<Probe>(), nullptr);
}

TEST_F(SceneWorld, AnObjectDestroyedByAnotherHookDuringLoadStaysQuiet) {
    registry->Register("Menu", [&](Scene& scene, const nlohmann::json&) {
        // Created first so that its Awake comes before the victim's, as hooks run in creation
        // order.
        auto killer = scene.CreateObject("killer");
        auto victim = scene.CreateObject("victim");
        victim->AddComponent<Probe>(log, "victim");
        auto& probe = killer->AddComponent<Probe>(log, "killer");
        // The weak pointer keeps the callback from owning the victim. Locking it works because the
        // scene still holds the object at that moment.
        probe.onAwake = [weak = std::weak_ptr<GameObject>(victim)] { weak.lock()->Destroy(); };
    });
    auto scene = Scenes().LoadFirstScene("Menu");
    Step();
    // The victim was destroyed before it woke, so it logs nothing, not even OnDestroy. There is no
    // Init entry because this scene sets no injector.
    EXPECT_EQ(log, (Log{"killer:Awake", "killer:OnEnable", "killer:Start"}));
    EXPECT_EQ(scene->RootObjects().size(), 1u);
}

TEST_F(SceneWorld, AnInstantiatedTemplateWakesOnceItIsWhole) {
    registry->Register("Game", [](Scene&, const nlohmann::json&) {});
    auto scene = Scenes().LoadFirstScene("Game");
    ObjectTemplate rocket("Rocket", [&](GameObject& root) {
        root.AddComponent<Probe>(log, "hull");
        root.CreateChild("stage")->AddComponent<Probe>(log, "stage");
        log.push_back("built");
    });
    auto object = rocket.Instantiate(*scene);
    EXPECT_EQ(object->Name(), "Rocket");
    // Hooks are held back until the template's builder returns, so "built" comes first and the
    // hull wakes with its stage already in place.
    EXPECT_EQ(log, (Log{"built", "hull:Awake", "hull:OnEnable", "stage:Awake", "stage:OnEnable"}));
    // With false the instance starts inactive and its parts stay asleep until it is activated.
    ObjectTemplate pooled(
        "Pooled", [&](GameObject& root) { root.AddComponent<Probe>(log, "pooled"); }, false);
    auto sleeping = pooled.Instantiate(*object);
    EXPECT_FALSE(sleeping->ActiveSelf());
    EXPECT_EQ(sleeping->Parent(), object.get());
}

TEST(Transform, WorldValuesFollowTheParentAndReparentingKeepsThemOnRequest) {
    auto frames = std::make_shared<FrameLoop>();
    auto registry = std::make_shared<SceneRegistry>();
    registry->Register("S", [](Scene&, const nlohmann::json&) {});
    SceneManager scenes(frames, registry);
    auto scene = scenes.LoadFirstScene("S");
    auto parent = scene->CreateObject("parent");
    auto child = parent->CreateChild("child");
    parent->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    child->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees about +Y to (0, 0, -2) and
    // then moved to (10, 0, -2).
    const glm::vec3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.z, -2.0f, 1e-5f);

    // With no parent the local values equal the world values, so keeping the place means storing
    // (10, 0, -2) as the local position.
    child->SetParent(nullptr, true);
    EXPECT_EQ(scene->RootObjects().size(), 2u);
    EXPECT_NEAR(child->GetTransform().LocalPosition().z, -2.0f, 1e-5f);
    // Without keeping the world position the local values (10, 0, -2) now sit under the parent.
    child->SetParent(parent.get(), false);
    // The local (10, 0, -2) is scaled to (20, 0, -4), turned to (-4, 0, -20) and moved by 10 to
    // (6, 0, -20).
    EXPECT_NEAR(child->GetTransform().Position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(child->GetTransform().Position().z, -20.0f, 1e-4f);
    // The child is below the parent again, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child.get()), std::invalid_argument);
}

TEST(SceneRegistry, AuthoredValuesComeFromTheFolderAndABrokenDocumentGivesDefaults) {
    Quorvel::Testing::TemporaryFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // registry reads it.
    std::ofstream(folder / "Menu.json") << R"({"music": "menu-theme"})";
    std::ofstream(folder / "Game.json") << "{ not json";
    Quorvel::Testing::ConsoleCapture console;
    SceneRegistry registry;
    registry.SetAuthoredValuesFolder(folder.Path());
    EXPECT_EQ(registry.AuthoredValues("Menu").value("music", ""), "menu-theme");
    // A document that cannot be parsed and one that does not exist both give an empty object, so a
    // builder can read its defaults from either.
    EXPECT_EQ(registry.AuthoredValues("Game"), nlohmann::json::object());
    EXPECT_EQ(registry.AuthoredValues("Elsewhere"), nlohmann::json::object());
    EXPECT_THAT(console.Text(), ::testing::HasSubstr("The authored values of scene Game"));
    registry.Register("Menu", [](Scene&, const nlohmann::json&) {});
    // A scene name can be registered once, and a second builder for it is refused.
    EXPECT_THROW(registry.Register("Menu", [](Scene&, const nlohmann::json&) {}), std::invalid_argument);
}

}  // namespace
