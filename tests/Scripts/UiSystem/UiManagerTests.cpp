/*
 * Drives a UiManager and its controllers on objects of a test scene and checks which window is
 * current, which are shown, and what is logged or raised. ScreensWorld holds the shared state:
 * Window builds controllers and collects them, then Start hands the collection to a new manager,
 * so a screen has to be in the list before Start. After that the tests act through the manager by
 * id and read the result back with Current, Shown and the recorded changes. Tests of a single
 * controller skip Start and call Show or Hide on it directly, stepping frames where a fade has to
 * move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "UiSystem/Framework/FadeTransition.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiTestScene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"

namespace {

using namespace Quorvel::UiSystem;
using Quorvel::Engine::UI::Canvas;
using Quorvel::Engine::UI::CanvasGroup;
using Quorvel::Testing::CapturingLog;
using Quorvel::Testing::UiTestScene;

// Counts the calls of two hooks, so a test can tell a window that was set up again from one that
// merely stayed open.
class TestWindow final : public WindowControllerBase {
public:
    int PropertiesSet = 0;
    int Hides = 0;

protected:
    void OnPropertiesSet() override { ++PropertiesSet; }
    void OnHide() override { ++Hides; }
};

class TestGroup final : public GroupControllerBase {};

// Returns a pointer to const, so the popup flag has to be set before the properties leave this
// function. Unlike Authored, it lets the caller choose suppression, which decides whether the
// handed-in behaviour replaces the authored one.
std::shared_ptr<const IWindowProperties> Props(WindowShowBehaviour behaviour, bool hide, bool suppress,
                                               bool popup = false) {
    auto props = std::make_shared<WindowProperties>(behaviour, hide, suppress);
    props->SetIsPopup(popup);
    return props;
}

// Kept apart from the gtest fixture so that a table test can build a new one per row. Members are
// destroyed in reverse order: the subscription goes first, while the list its callback writes to
// still exists, and the scene goes last, after the manager and the controllers.
struct ScreensWorld {
    UiTestScene world;
    std::shared_ptr<Quorvel::Engine::UI::EventSystem> events =
        std::make_shared<Quorvel::Engine::UI::EventSystem>();
    std::shared_ptr<UiManager> manager;
    std::vector<std::shared_ptr<IUiController>> controllers;
    std::vector<std::string> changes;

    // Gives the object its Canvas, id and authored properties before Create. The window is added
    // to the controllers but not registered with a manager; Start does that for the whole list.
    std::shared_ptr<TestWindow> Window(const std::string& id, const WindowProperties& authored,
                                       UiTransitions transitions = {}) {
        auto window = world.Add<TestWindow>(id);
        window->GetGameObject().AddComponent<Canvas>();
        window->SetId(id);
        window->SetAuthoredProperties(authored);
        window->Create();
        window->SetDefaultTransitions(std::move(transitions));
        // Starts inactive, so that a window appears in Shown after it has been opened and not
        // merely because it was built.
        window->GetGameObject().SetActive(false);
        controllers.push_back(window);
        return window;
    }
    // Call it once, after the last Window call. The manager is given the controllers first, then
    // the windows are given the manager, and the subscription comes last, so changes records what
    // the test itself causes.
    void Start() {
        // Both object handles are empty weak pointers and the last argument is null; these tests
        // need neither.
        manager = std::make_shared<UiManager>(std::weak_ptr<Quorvel::Engine::GameObject>(),
                                              std::weak_ptr<Quorvel::Engine::GameObject>(), events, nullptr);
        manager->Init(controllers);
        manager->Initialize();
        for (const auto& c : controllers) {
            // Groups in the list give null here and are passed over, since this Init belongs to
            // windows.
            if (auto* w = dynamic_cast<TestWindow*>(c.get())) {
                w->Init(manager, manager);
            }
        }
        // A null window means that none is current and is recorded as "none". The callback
        // captures this, so the struct must stay at its address once Start has run.
        subscription = manager->WindowChanged().Subscribe(
            [this](IWindowController* w) { changes.push_back(w ? w->Id() : "none"); });
    }
    // The ids of the windows whose objects are shown, in id order.
    std::string Shown() const {
        std::vector<std::string> ids;
        for (const auto& c : controllers) {
            // Both conditions count: an active object whose controller is not visible, or a
            // visible controller on an inactive object, is left out and makes the comparison fail.
            if (c->Object()->ActiveSelf() && c->IsVisible()) {
                ids.push_back(c->Id());
            }
        }
        std::sort(ids.begin(), ids.end());
        std::string text;
        for (const auto& id : ids) {
            text += (text.empty() ? "" : ",") + id;
        }
        return text;
    }
    std::string Current() const { return manager->CurrentWindow() ? manager->CurrentWindow()->Id() : "none"; }
    Quor::Reactive::Subscription subscription;
};

struct Screens : ::testing::Test, ScreensWorld {};

// One row: the windows' authored properties, then steps, each followed by the current window
// and the windows shown.
struct Step {
    // CloseCurrent and CloseAll ignore the id, which is why their rows leave it empty. OpenWith is
    // the one operation that reads props.
    enum Op { Open, OpenWith, Close, CloseCurrent, CloseAll } op;
    std::string id;
    std::string current;
    std::string shown;
    std::shared_ptr<const IWindowProperties> props = nullptr;
};
// Holds the authored properties of A and B; Root is added to each row with default ones. The
// logged lines are looked for after the last step.
struct Scenario {
    std::string name;
    WindowProperties a;
    WindowProperties b;
    std::vector<Step> steps;
    std::vector<std::string> logged;
};

// Suppression is fixed to false here, as these are the window's own properties and not ones handed
// in on opening.
WindowProperties Authored(WindowShowBehaviour behaviour, bool hide, bool popup = false) {
    WindowProperties p(behaviour, hide, false);
    p.SetIsPopup(popup);
    return p;
}

// Shows how queue and history share the choice of the next window. In the Enqueue row, Root and A
// are opened and B waits. Closing A takes B from the queue before Root from the history, and
// closing B then brings Root back.
TEST_F(Screens, WindowLayerScenarios) {
    using enum WindowShowBehaviour;
    // In the row that closes all, B is still queued when no window is current. Root is opened with
    // suppression, so the handed-in Enqueue applies, and it waits behind B. A forces itself to the
    // front; closing it gives B, then Root, in the order they were queued.
    const std::vector<Scenario> scenarios{
        {"B over A, A hides when it loses the foreground",
         Authored(ForceForeground, true),
         Authored(ForceForeground, true),
         {{Step::Open, "A", "A", "A"}, {Step::Open, "B", "B", "B"}, {Step::Close, "B", "A", "A"}},
         {}},
        {"B a popup over A: A stays visible under it",
         Authored(ForceForeground, true),
         Authored(ForceForeground, true, true),
         {{Step::Open, "A", "A", "A"}, {Step::Open, "B", "B", "A,B"}, {Step::Close, "B", "A", "A"}},
         {}},
        {"A that keeps the foreground stays visible under a full window",
         Authored(ForceForeground, false),
         Authored(ForceForeground, true),
         {{Step::Open, "A", "A", "A"}, {Step::Open, "B", "B", "A,B"}, {Step::CloseCurrent, "", "A", "A"}},
         {}},
        {"Enqueue with a current window waits until the current one closes, then the history",
         Authored(ForceForeground, true),
         Authored(Enqueue, true),
         {{Step::Open, "Root", "Root", "Root"},
          {Step::Open, "A", "A", "A"},
          {Step::Open, "B", "A", "A"},
          {Step::Close, "A", "B", "B"},
          {Step::Close, "B", "Root", "Root"}},
         {}},
        {"Enqueue without a current window is shown at once",
         Authored(ForceForeground, true),
         Authored(Enqueue, true),
         {{Step::Open, "B", "B", "B"}},
         {}},
        {"After closing all with windows still queued, a new Enqueue window waits too",
         Authored(ForceForeground, true),
         Authored(Enqueue, true),
         {{Step::Open, "A", "A", "A"},
          {Step::Open, "B", "A", "A"},
          {Step::CloseAll, "", "none", ""},
          {Step::OpenWith, "Root", "none", "", Props(Enqueue, true, true)},
          {Step::Open, "A", "A", "A"},
          {Step::Close, "A", "B", "B"},
          {Step::Close, "B", "Root", "Root"},
          {Step::Close, "Root", "none", ""}},
         {}},
        {"Opening the current window twice: a second history entry and the log line",
         Authored(ForceForeground, true),
         Authored(ForceForeground, true),
         {{Step::Open, "A", "A", "A"},
          {Step::Open, "A", "A", "A"},
          {Step::Close, "A", "A", "A"},
          {Step::Close, "A", "none", ""}},
         {"Window A is already open. Opening the same window twice might break the history. If you wish to "
          "reopen the window, close it before opening again."}},
        {"Closing a window that is not current only logs",
         Authored(ForceForeground, true),
         Authored(ForceForeground, true),
         {{Step::Open, "A", "A", "A"}, {Step::Close, "B", "A", "A"}},
         {"window: B is not open."}},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // A new world per row keeps the history, queue and sorting orders of one scenario out of
        // the next.
        ScreensWorld fresh;
        fresh.Window("Root", WindowProperties());
        fresh.Window("A", scenario.a);
        fresh.Window("B", scenario.b);
        fresh.Start();
        // Created after Start, so it captures what the steps log and not what registration logs.
        CapturingLog log;
        // Steps build on each other: the expected state of a step holds only if the earlier ones
        // ran in this order.
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            const auto& step = scenario.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (step.op) {
                case Step::Open:
                    fresh.manager->OpenWindow(step.id);
                    break;
                case Step::OpenWith:
                    fresh.manager->OpenWindow(step.id, step.props);
                    break;
                case Step::Close:
                    fresh.manager->CloseWindow(step.id);
                    break;
                case Step::CloseCurrent:
                    fresh.manager->CloseCurrentWindow();
                    break;
                case Step::CloseAll:
                    fresh.manager->CloseAllWindows();
                    break;
            }
            EXPECT_EQ(fresh.Current(), step.current);
            EXPECT_EQ(fresh.Shown(), step.shown);
            // The manager was given this event system, so the check catches a step that leaves
            // input switched off.
            EXPECT_TRUE(fresh.events->Enabled());
        }
        // Looks for the expected lines and does not fail on additional ones.
        for (const auto& line : scenario.logged) {
            EXPECT_TRUE(log.Contains(line)) << line;
        }
    }
}

// A returns by being opened again on top, not by being uncovered: its properties are set a second
// time and its sorting order passes the one B had. Closing B raises WindowChanged twice, first
// with no window and then with A.
TEST_F(Screens, ClosingTheTopWindowBringsTheOneBelowBackOverItWithItsProperties) {
    auto a = Window("A", WindowProperties());
    auto b = Window("B", WindowProperties());
    Start();
    manager->OpenWindow("A", Props(WindowShowBehaviour::ForceForeground, true, true, false));
    manager->OpenWindow("B");
    // Read while B is still open, so the comparison uses the order B had when it covered A.
    const int bOrder = b->Canvas()->SortingOrder();
    manager->CloseWindow("B");
    EXPECT_GT(a->Canvas()->SortingOrder(), bOrder);
    EXPECT_EQ(a->PropertiesSet, 2);
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "B", "none", "A"}));
}

// No "none" comes between the two entries, because nothing is closed in between. The history grows
// to two, so the window has to be closed twice before it is gone.
TEST_F(Screens, OpeningTheCurrentWindowAgainRaisesWindowChangedAgain) {
    Window("A", WindowProperties());
    Start();
    manager->OpenWindow("A");
    manager->OpenWindow("A");
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(manager->Windows().HistorySize(), 2u);
}

TEST_F(Screens, HandedInPropertiesTakeTheAuthoredBehaviourUnlessTheySuppressIt) {
    Window("Root", WindowProperties());
    auto queued = Window("Q", Authored(WindowShowBehaviour::Enqueue, true));
    Window("Full", WindowProperties());
    Start();
    manager->OpenWindow("Root");
    // No suppression: the authored Enqueue stands, so the window waits.
    manager->OpenWindow("Q", std::make_shared<WindowProperties>());
    EXPECT_EQ(Current(), "Root");
    manager->CloseWindow("Root");
    EXPECT_EQ(Current(), "Q");
    // The properties in force are the authored ones, although another object was handed in.
    EXPECT_EQ(queued->Properties().WindowQueueShowBehaviour(), WindowShowBehaviour::Enqueue);
    EXPECT_TRUE(queued->Properties().HideOnForegroundLost());
    // Leaves no current window, so the second half starts from a known state with the same
    // controllers.
    manager->CloseAllWindows();

    // Suppressed: shown at once and, not hiding on foreground lost, stays under a full window.
    manager->OpenWindow("Root");
    // Forced to the front despite its authored Enqueue. The false for hiding replaces the authored
    // true, which is why Q is still in Shown once Full covers it.
    manager->OpenWindow("Q", Props(WindowShowBehaviour::ForceForeground, false, true));
    EXPECT_EQ(Current(), "Q");
    manager->OpenWindow("Full");
    EXPECT_EQ(Shown(), "Full,Q");
}

// Calls Show on the group itself, without a manager. The type mismatch is logged rather than
// thrown, and it is found before the object is activated.
TEST_F(Screens, WrongPropertiesAreLoggedAndTheScreenStaysHidden) {
    auto group = world.Add<TestGroup>("G");
    group->GetGameObject().AddComponent<Canvas>();
    group->SetId("G");
    group->Create();
    group->GetGameObject().SetActive(false);
    CapturingLog log;
    group->Show(std::make_shared<WindowProperties>());
    EXPECT_TRUE(
        log.Contains("Passed incorrect properties. expected GroupProperties but got WindowProperties"));
    EXPECT_FALSE(group->IsVisible());
    EXPECT_FALSE(group->GetGameObject().ActiveSelf());
}

TEST_F(Screens, GroupsByIdAndUnknownIds) {
    auto group = world.Add<TestGroup>("Confirmation");
    group->GetGameObject().AddComponent<Canvas>();
    group->SetId("Confirmation");
    group->Create();
    group->GetGameObject().SetActive(false);
    // Window builds windows only, so the group is added to the list by hand, and before Start, or
    // the manager would not know its id.
    controllers.push_back(group);
    Start();
    CapturingLog log;
    manager->ShowUi("Confirmation");
    EXPECT_TRUE(manager->IsGroupOpen("Confirmation"));
    EXPECT_EQ(group->Canvas()->SortingLayer(), GROUP_SORTING_LAYER);
    manager->HideUi("Confirmation");
    EXPECT_FALSE(manager->IsGroupOpen("Confirmation"));
    EXPECT_FALSE(manager->IsGroupOpen("Nothing"));
    manager->ShowUi("Nothing");
    EXPECT_TRUE(log.Contains("Tried to open Screen id Nothing but it's not registered as Window or Group!"));
    // Closing with no current window must do nothing harmful; the result is still no window.
    manager->CloseCurrentWindow();
    EXPECT_EQ(Current(), "none");
}

// The first controller keeps the id, and the second is reported instead of replacing it.
TEST_F(Screens, TheSecondScreenOfAnIdStaysUnregistered) {
    auto first = Window("A", WindowProperties());
    Window("A", WindowProperties());
    // Has to exist before Start, because the duplicate is reported during registration.
    CapturingLog log;
    Start();
    EXPECT_TRUE(log.Contains("Screen controller with id: A already registered"));
    EXPECT_EQ(manager->GetWindow("A"), first);
}

// The window was never shown, yet Hide still runs the hook and raises the end of the exit once.
// Code waiting for that signal is therefore not left hanging when the screen was already hidden.
TEST_F(Screens, HidingAHiddenScreenEndsItsExitAgain) {
    auto a = Window("A", WindowProperties());
    int exits = 0;
    auto counting = a->NotifyExitTransitionFinished().Subscribe([&](IUiController&) { ++exits; });
    a->Hide(false);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(a->Hides, 1);
}

// Follows one alpha through two opposed fades. After 0.25 s of the 1 s fade-in it is 0.25; the
// hide then starts a 2 s fade-out, which the second Show interrupts after 0.5 s.
TEST_F(Screens, AFadeTurnedBackMidwayEndsWhereItWasSent) {
    // The fade-out outlasts the fade-in that interrupts it.
    auto fadeIn = std::make_shared<FadeTransition>(1.0f, false);
    auto fadeOut = std::make_shared<FadeTransition>(2.0f, true);
    // The fades are advanced by the update loop given here, not by the window's object, so they
    // can go on while that object is inactive.
    fadeIn->Construct(world.loop);
    fadeOut->Construct(world.loop);
    auto a = Window("A", WindowProperties(), {fadeIn, fadeOut});
    auto* group = &a->GetGameObject().AddComponent<CanvasGroup>();

    a->Show();
    EXPECT_TRUE(a->IsVisible());  // a fade reports its end when it starts
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    world.frames->Step(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);

    a->Hide(true);
    // The object is off at once, without waiting 2 s, because the fade-out also reports its end
    // when it starts.
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    world.frames->Step(0.5f);
    a->Show();
    // Steps 2.5 s in all, longer than either fade. A fade-out still running beside the fade-in
    // would have pulled the alpha down by then, so ending at 1 shows that it was stopped.
    world.frames->StepFrames(25, 0.1f);
    EXPECT_TRUE(a->IsVisible());
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(fadeOut->Running());
}

// The enter transition is null, so showing needs no fade. With 0.5 s of 2 s gone, 1.5 s remain and
// the alpha is 1.5 / 2 = 0.75; three more steps of 0.5 s bring it to 0.
TEST_F(Screens, AFadeFollowsItsRemainingTimeAndGoesOnWhilePaused) {
    auto fadeOut = std::make_shared<FadeTransition>(2.0f, true);
    fadeOut->Construct(world.loop);
    auto a = Window("A", WindowProperties(), {nullptr, fadeOut});
    auto* group = &a->GetGameObject().AddComponent<CanvasGroup>();
    a->Show();
    // Stops scaled time before the hide, so the fade can advance only if it uses unscaled time.
    world.time->SetTimeScale(0.0f);
    a->Hide(true);
    world.frames->Step(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    world.frames->StepFrames(3, 0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(fadeOut->Running());
}

}  // namespace
