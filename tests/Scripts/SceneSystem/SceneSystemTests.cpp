/*
 * Tests scene handling at three levels: the loader's streams for single scenes, the manager's
 * transitions between splash, menu, match and promotion, and the facade that passes scene events
 * to subscribers. The fixture wires them to one frame loop, so requests made by a test move on
 * only as Step or Finish runs frames. A recorder turns the events into lines of a shared list,
 * which shows their order as well as their content. Tests clear that list before a transition
 * whose events they want to see alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "ConsoleCapture.h"
#include "SceneSystem/AppSceneManager.h"
#include "SceneSystem/SceneLoader.h"
#include "SceneSystem/SceneLoadingFacade.h"
#include "SceneSystem/SceneOperationException.h"
#include "SceneSystem/Scenes.h"
#include "engine-utilities/AsyncOperationExtension.h"
#include "engine/Application/Application.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "logging/Platform/EngineConsole.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"
#include "time/Utilities/RuntimeMainThreadDispatcher.h"

namespace {

using namespace Quorvel::SceneSystem;
using Quorvel::AsyncLoading::Result;
using Quorvel::AsyncLoading::Status;
using Quorvel::Engine::Scene;
using Quorvel::Utilities::Logging::LogSeverity;
using Log = std::vector<std::string>;

// Writes each event as one line into a list it does not own. Several recorders can share a list,
// which has to outlive them.
class Recorder final : public ISceneEventsReceiver {
public:
    explicit Recorder(Log& log) : log_(log) {}
    void OnSceneLoaded(const std::string& name) override { log_.push_back("loaded " + name); }
    void OnSceneUnloaded(const std::string& name) override { log_.push_back("unloaded " + name); }

private:
    Log& log_;
};

// The text of a scene failure, or "" when there is none.
std::string FailureText(const std::exception_ptr& failure) {
    // Rethrowing a null exception pointer is undefined, so the case without a failure is answered
    // first.
    if (!failure) {
        return "";
    }
    try {
        // An exception pointer can be read only by rethrowing it. A failure of another type gives
        // a fixed text, so a comparison with an expected message fails readably instead of
        // throwing out of the test.
        std::rethrow_exception(failure);
    } catch (const SceneOperationException& e) {
        return e.what();
    } catch (...) {
        return "not a SceneOperationException";
    }
}
std::string FailureText(const SceneOperationStream& stream) {
    return FailureText(stream.Failure());
}
std::string FailureText(const Result& result) {
    return FailureText(result.Exception());
}

// Members are initialized in the order they are declared, so frames comes before the application
// built on it, and announcements before the recorder that keeps a reference to it. The rest is
// wired in the constructor, each object after those it takes.
struct SceneWorld : ::testing::Test {
    Quorvel::Testing::ConsoleCapture console;
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    std::shared_ptr<Quorvel::Engine::SceneRegistry> registry =
        std::make_shared<Quorvel::Engine::SceneRegistry>();
    std::shared_ptr<Quorvel::Engine::SceneManager> engine;
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop;
    std::shared_ptr<Quorvel::Utilities::RuntimeMainThreadDispatcher> dispatcher;
    std::shared_ptr<Quorvel::Engine::Application> application =
        std::make_shared<Quorvel::Engine::Application>(frames);
    std::shared_ptr<SceneLoader> loader;
    std::shared_ptr<SceneLoadingFacade> facade = std::make_shared<SceneLoadingFacade>();
    std::shared_ptr<AppSceneManager> manager;
    Log announcements;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>(announcements);
    Quorvel::Testing::CapturingLog log;
    bool crossPromoBroken = false;

    SceneWorld() {
        for (auto name : {Scenes::SPLASH, Scenes::ENVIRONMENT, Scenes::GAME}) {
            registry->Register(std::string(name),
                               [](Scene& scene, const nlohmann::json&) { scene.CreateObject("x"); });
        }
        registry->Register(std::string(Scenes::CROSS_PROMO), [this](Scene& scene, const nlohmann::json&) {
            // The flag is read when the scene is built and not when it is registered, so a test
            // can break the promotion long after the fixture was set up.
            if (crossPromoBroken) {
                throw std::runtime_error("no promotion");
            }
            scene.CreateObject("promo");
        });
        registry->Register(std::string(Scenes::MAIN_MENU), [](Scene& scene, const nlohmann::json&) {
            scene.CreateObject("canvas");
            // A root that is inactive from the start, so a test can tell activating all roots from
            // restoring the state each had before.
            scene.CreateObject("hidden")->SetActive(false);
        });
        engine = std::make_shared<Quorvel::Engine::SceneManager>(frames, registry);
        loop = std::make_shared<Quor::QuorTime::Update::UpdateManager>(
            std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);
        dispatcher = std::make_shared<Quorvel::Utilities::RuntimeMainThreadDispatcher>(loop);
        loader = std::make_shared<SceneLoader>(engine);
        manager = std::make_shared<AppSceneManager>(loader, facade, dispatcher, engine, application);
        // The splash and the environment get no receiver, so loading or dropping them leaves no
        // line in the announcements.
        for (auto name : {Scenes::MAIN_MENU, Scenes::GAME, Scenes::CROSS_PROMO}) {
            facade->SubscribeToSceneEvents(std::string(name), recorder);
        }
    }

    void Step(int count = 1) { frames->StepFrames(count, 0.02f); }
    // Runs frames until the task is done (at most 20).
    Result Finish(const IAppSceneManager::Task& task) {
        // A task that is already done skips the loop, but one frame still runs below for the
        // announcements.
        for (int i = 0; i < 20 && !task.IsDone(); ++i) {
            Step();
        }
        EXPECT_TRUE(task.IsDone());
        Step();  // the announcements' drain
        // The value is read only from a finished task. One still running after 20 frames has
        // failed the expectation above and is reported as an error.
        return task.IsDone() ? task.Value() : Result(Status::Error);
    }
    // Brings the app from the splash to the menu and drops the events of that start, so a test
    // begins with an empty list.
    void OpenMenu() {
        engine->LoadFirstScene(std::string(Scenes::SPLASH));
        ASSERT_EQ(Finish(manager->InitializeMenu()).Status(), Status::Ok);
        announcements.clear();
    }
    std::shared_ptr<Scene> Menu() const { return engine->GetSceneByName(std::string(Scenes::MAIN_MENU)); }
};

TEST_F(SceneWorld, ConflictingRequestsAreRefusedWithTheirMessages) {
    auto first = loader->LoadScene("GameScene", true);
    // The stream holds the placeholder until the engine has started the load.
    ASSERT_TRUE(first->Latest());
    EXPECT_NE(first->Latest()->Operation, Quorvel::Utilities::AsyncOperationExtension::Empty());
    // Asked for again before any frame has run: a load that is still pending is refused with the
    // same message as a finished one, and the refused stream carries the empty operation.
    auto whileLoading = loader->LoadScene("GameScene", true);
    EXPECT_EQ(FailureText(*whileLoading), "Scene GameScene is already loaded");
    EXPECT_EQ(whileLoading->Latest()->Operation, Quorvel::Utilities::AsyncOperationExtension::Empty());
    Step();
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(loader->IsLoaded("GameScene"));

    struct Case {
        std::shared_ptr<SceneOperationStream> stream;
        std::string message;
    };
    // This load has to be requested before the unload below. Once an unload is pending, a load of
    // the same scene is queued instead of refused.
    std::vector<Case> cases{{loader->LoadScene("GameScene", true), "Scene GameScene is already loaded"}};
    auto unload = loader->UnloadScene("GameScene");
    // The first unload is still pending, so the second is refused. The one after it is refused
    // because the menu was never loaded here.
    cases.push_back({loader->UnloadScene("GameScene"), "Failed to unload scene: GameScene"});
    cases.push_back({loader->UnloadScene("MainMenu"), "Failed to unload scene: MainMenu"});
    for (const auto& c : cases) {
        EXPECT_EQ(FailureText(*c.stream), c.message);
    }
    // Each refusal is logged once and in the order of the calls. The first line comes from the
    // request made while the scene was loading, the other three from the cases above.
    EXPECT_EQ(log.Messages(LogSeverity::Error),
              (Log{"Scene GameScene is already loaded", "Scene GameScene is already loaded",
                   "Failed to unload scene: GameScene", "Failed to unload scene: MainMenu"}));
    Step();
    EXPECT_TRUE(unload->IsCompleted());
    EXPECT_FALSE(engine->IsLoaded("GameScene"));
}

TEST_F(SceneWorld, ALoadRightAfterAnUnloadStartsOnlyWhenTheUnloadHasFinished) {
    auto load = loader->LoadScene("GameScene", true);
    Step();
    const int firstHandle = engine->GetSceneByName("GameScene")->Handle();
    auto unload = loader->UnloadScene("GameScene");
    auto reload = loader->LoadScene("GameScene", true);
    // The request is accepted but waits: its stream stays open and holds the empty operation, as
    // the engine has not been asked to load yet.
    EXPECT_FALSE(reload->IsEnded());
    EXPECT_EQ(reload->Latest()->Operation, Quorvel::Utilities::AsyncOperationExtension::Empty());
    // One frame finishes the unload and a second one the reload. In between, the scene is gone and
    // the reload is still open, which shows that the two do not overlap.
    Step();
    EXPECT_TRUE(unload->IsCompleted());
    EXPECT_FALSE(engine->IsLoaded("GameScene"));
    EXPECT_FALSE(reload->IsEnded());
    Step();
    EXPECT_TRUE(reload->IsCompleted());
    // A new handle proves that the scene was built again and that the old one did not simply
    // survive.
    EXPECT_NE(engine->GetSceneByName("GameScene")->Handle(), firstHandle);
}

TEST_F(SceneWorld, AStreamFailsWhenTheEngineCannotLoadTheScene) {
    auto stream = loader->LoadScene("Nowhere", true);
    Step();
    // The loader puts its own sentence in front of the engine's reason, and the same full text
    // goes to the log.
    EXPECT_EQ(FailureText(*stream),
              "Scene Nowhere failed to load: Scene Nowhere cannot be loaded: it is not registered");
    EXPECT_TRUE(log.Contains(FailureText(*stream)));
    // Nothing is left pending: the name can be asked for again.
    auto again = loader->LoadScene("Nowhere", true);
    // A leftover pending entry would have this request refused at once, so an open stream shows
    // that the failed load was cleaned up.
    EXPECT_FALSE(again->IsEnded());
}

TEST_F(SceneWorld, InitializeMenuLoadsMenuAndWorldDropsTheSplashAndAnnouncesTheMenuAfterwards) {
    engine->LoadFirstScene("SplashScene");
    auto task = manager->InitializeMenu();
    // The current scene's name changes with the request itself, before a single frame has run.
    EXPECT_EQ(manager->CurrentScene(), "MainMenu");
    // The announcement waits for the main-thread queue's next drain.
    Log heardWhenDone{"not done"};
    // The list starts with a marker, so finding it empty later proves two things: the callback
    // ran, and no announcement had arrived by then.
    task.Then([&](const Result&) { heardWhenDone = announcements; });
    Finish(task);
    EXPECT_TRUE(heardWhenDone.empty());
    EXPECT_EQ(announcements, Log{"loaded MainMenu"});
    EXPECT_EQ(task.Value().Status(), Status::Ok);
    EXPECT_TRUE(engine->IsLoaded("MainMenu"));
    EXPECT_TRUE(engine->IsLoaded("Environment"));
    EXPECT_FALSE(engine->IsLoaded("SplashScene"));
}

TEST_F(SceneWorld, AMatchDeactivatesTheMenuRootsAndLeavingItActivatesEveryOneFoundAtTheStart) {
    OpenMenu();
    application->SetScreenRefreshRate(120);
    ASSERT_EQ(Finish(manager->SwitchMainMenuToGame()).Status(), Status::Ok);
    EXPECT_EQ(manager->CurrentScene(), "GameScene");
    EXPECT_EQ(application->TargetFrameRate(), 120);
    // The menu is announced as unloaded although its scene stays loaded. Its roots are merely
    // deactivated, which the loop below checks.
    EXPECT_EQ(announcements, (Log{"unloaded MainMenu", "loaded GameScene"}));
    for (const auto& root : Menu()->RootObjects()) {
        EXPECT_FALSE(root->ActiveSelf()) << root->Name();
    }
    // Created after the match began, so it is not among the roots noted at the start, and it has
    // to stay inactive when they are activated again.
    auto addedDuringMatch = Menu()->CreateObject("late");
    addedDuringMatch->SetActive(false);
    announcements.clear();

    ASSERT_EQ(Finish(manager->SwitchGameToMainMenu()).Status(), Status::Ok);
    EXPECT_EQ(announcements, (Log{"unloaded GameScene", "loaded MainMenu"}));
    // Coming back sets the frame rate to 60, whatever the screen's refresh rate. The 120 above
    // applied to the match alone.
    EXPECT_EQ(application->TargetFrameRate(), 60);
    EXPECT_TRUE(Menu()->Find("canvas")->ActiveInHierarchy());
    // Inactive before the match, active after it.
    EXPECT_TRUE(Menu()->Find("hidden")->ActiveInHierarchy());
    EXPECT_FALSE(addedDuringMatch->ActiveSelf());
    EXPECT_FALSE(engine->IsLoaded("GameScene"));
}

TEST_F(SceneWorld, RestartPassesThroughTheMenuAndDoesNothingFromTheMenu) {
    OpenMenu();
    // There is no match to restart from the menu, so the task succeeds without a transition or an
    // event.
    EXPECT_EQ(Finish(manager->RestartGame()).Status(), Status::Ok);
    EXPECT_TRUE(announcements.empty());
    EXPECT_EQ(manager->CurrentScene(), "MainMenu");

    ASSERT_EQ(Finish(manager->SwitchMainMenuToGame()).Status(), Status::Ok);
    const int matchHandle = engine->GetSceneByName("GameScene")->Handle();
    announcements.clear();
    EXPECT_EQ(Finish(manager->RestartGame()).Status(), Status::Ok);
    // A restart is two transitions in a row, so receivers hear the menu come and go between the
    // old match and the new one.
    EXPECT_EQ(announcements,
              (Log{"unloaded GameScene", "loaded MainMenu", "unloaded MainMenu", "loaded GameScene"}));
    EXPECT_EQ(manager->CurrentScene(), "GameScene");
    EXPECT_NE(engine->GetSceneByName("GameScene")->Handle(), matchHandle);
    // A transition into the current scene changes nothing.
    announcements.clear();
    EXPECT_EQ(Finish(manager->SwitchMainMenuToGame()).Status(), Status::Ok);
    EXPECT_TRUE(announcements.empty());
}

TEST_F(SceneWorld, PromotionRoundTripKeepsTheMenuInactiveUntilItReturns) {
    OpenMenu();
    ASSERT_EQ(Finish(manager->SwitchMainMenuToGame()).Status(), Status::Ok);
    announcements.clear();
    ASSERT_EQ(Finish(manager->SwitchGameToCrossPromo()).Status(), Status::Ok);
    // The menu is not mentioned here: going from the match to the promotion skips it, and its
    // roots stay inactive until the last transition.
    EXPECT_EQ(announcements, (Log{"unloaded GameScene", "loaded CrossPromo"}));
    EXPECT_FALSE(Menu()->Find("canvas")->ActiveSelf());
    announcements.clear();
    ASSERT_EQ(Finish(manager->SwitchCrossPromoToMainMenu()).Status(), Status::Ok);
    EXPECT_EQ(announcements, (Log{"unloaded CrossPromo", "loaded MainMenu"}));
    EXPECT_TRUE(Menu()->Find("canvas")->ActiveSelf());
    EXPECT_FALSE(engine->IsLoaded("CrossPromo"));
}

TEST_F(SceneWorld, AFailedStepStopsTheTransitionAndItsTaskCarriesTheFailure) {
    OpenMenu();
    // A second match request while the first load runs is refused by the loader.
    auto first = manager->SwitchMainMenuToGame();
    auto second = manager->SwitchMainMenuToGame();
    // The refusal arrives within the call, without a frame, and it leaves the first request
    // untouched, which still finishes below.
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(FailureText(second.Value()), "Scene GameScene is already loaded");
    ASSERT_EQ(Finish(first).Status(), Status::Ok);

    crossPromoBroken = true;
    announcements.clear();
    auto promo = Finish(manager->SwitchGameToCrossPromo());
    // Only the start of the message is compared, since the rest is the reason given for the failed
    // build.
    EXPECT_THAT(FailureText(promo), ::testing::HasSubstr("Scene CrossPromo failed to load"));
    // After the failure the match still counts as the current scene, and not even its unloading is
    // announced, so receivers do not hear of half a transition.
    EXPECT_EQ(manager->CurrentScene(), "GameScene");
    EXPECT_TRUE(announcements.empty());
}

TEST(SceneLoadingFacade, ForwardsToTheReceiversOfThatSceneOnceEach) {
    SceneLoadingFacade facade;
    Log log;
    auto menu = std::make_shared<Recorder>(log);
    auto gone = std::make_shared<Recorder>(log);
    facade.SubscribeToSceneEvents("MainMenu", menu);
    // The same receiver is subscribed twice on purpose: the single line expected below shows that
    // the repeat adds no second call.
    facade.SubscribeToSceneEvents("MainMenu", menu);
    facade.SubscribeToSceneEvents("GameScene", gone);
    // Drops the test's own reference. The unload sent below leaves no line, so a subscription does
    // not keep its receiver alive, and one that is gone is skipped.
    gone.reset();
    facade.OnSceneLoaded("MainMenu");
    facade.OnSceneUnloaded("GameScene");
    // Nobody subscribed to this scene, so the event is dropped without an error.
    facade.OnSceneLoaded("CrossPromo");
    EXPECT_EQ(log, Log{"loaded MainMenu"});
    // One unsubscribe is enough even after two subscriptions: the list stays unchanged by the next
    // event.
    facade.UnsubscribeFromSceneEvents("MainMenu", menu);
    facade.OnSceneUnloaded("MainMenu");
    EXPECT_EQ(log, Log{"loaded MainMenu"});
}

}  // namespace
