/*
 * Drives the widgets the way a player would, by feeding pointer frames, typed text and keys
 * through a UiWorld, and checks what they report and draw. The hit test runs a table of scene
 * changes against one fixed pair of canvases. The button tests share ButtonWorld, which records
 * clicks and state changes; the toggle and input field tests gather events in local lists instead.
 * A click takes a hover, a press and a release, each in its own frame. The last test counts
 * allocations over pointer frames once the scene has settled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "UiWorld.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/Toggle.h"

namespace {

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::UI;
using Quorvel::Testing::UiWorld;

const glm::vec2 Centre(400.0f, 300.0f);

// Two screens over each other: "Back" (sorting order 0) with a button in the middle, "Front"
// (order 1) with a panel over the same spot and a button in that panel; each case changes the
// scene and names what a press in the middle reaches.
TEST(UiHitTesting, FindsTheTopmostTargetThroughGroupsOrderMasksAndActivity) {
    // A change made to the freshly built scene and the name of the object then hit; cases that
    // leave out `at` probe the screen's centre.
    struct Case {
        const char* name;
        std::function<void(GameObject& back, GameObject& front, GameObject& panel)> change;
        const char* hit;  // nullptr: nothing
        glm::vec2 at = Centre;
    };
    const std::vector<Case> cases = {
        {"as built: the front panel's child lies over everything", [](auto&, auto&, auto&) {}, "FrontChild"},
        {"the child is not a raycast target: its panel takes the hit",
         [](auto&, auto&, GameObject& panel) {
             panel.FindChild("FrontChild")->GetComponent<Image>()->SetRaycastTarget(false);
         },
         "FrontPanel"},
        {"the front canvas's group lets the pointer through",
         [](auto&, GameObject& front, auto&) { front.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         "BackButton"},
        {"a group on the panel lets it through, a child's own group cannot block again",
         [](auto&, auto&, GameObject& panel) {
             panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             // Blocking must hold along the whole chain of parents, so a new group with default
             // settings on the child does not undo the panel's.
             panel.FindChild("FrontChild")->AddComponent<CanvasGroup>();
         },
         "BackButton"},
        {"a group that ignores its parents blocks again",
         [](auto&, auto&, GameObject& panel) {
             panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             panel.FindChild("FrontChild")->AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
         },
         "FrontChild"},
        {"an invisible group still blocks",
         [](auto&, GameObject& front, auto&) { front.AddComponent<CanvasGroup>().SetAlpha(0.0f); },
         "FrontChild"},
        {"the back canvas sorted over the front one",
         [](GameObject& back, auto&, auto&) { back.GetComponent<Canvas>()->SetSortingOrder(5); },
         "BackButton"},
        {"the front canvas on a higher sorting layer stays over a higher order",
         [](GameObject& back, GameObject& front, auto&) {
             // The order 5 beats the front canvas's 1, but layers are compared before orders, so
             // layer 1 still wins.
             back.GetComponent<Canvas>()->SetSortingOrder(5);
             front.GetComponent<Canvas>()->SetSortingLayer(1);
         },
         "FrontChild"},
        {"the panel inactive", [](auto&, auto&, GameObject& panel) { panel.SetActive(false); }, "BackButton"},
        {"the front canvas disabled",
         [](auto&, GameObject& front, auto&) { front.GetComponent<Canvas>()->SetEnabled(false); },
         "BackButton"},
        {"the panel's graphic disabled, the child still there",
         [](auto&, auto&, GameObject& panel) { panel.GetComponent<Image>()->SetEnabled(false); },
         "FrontChild"},
        {"the child reaches out of its panel: beside it, it is hit",
         [](auto&, auto&, GameObject& panel) {
             // At 400 wide the child spans x 200 to 600 while its panel spans 300 to 500, so x =
             // 550 is on the child and off the panel.
             panel.FindChild("FrontChild")->GetComponent<RectTransform>()->SetSize({400.0f, 20.0f});
         },
         "FrontChild",
         {550.0f, 300.0f}},
        {"the child reaches out of its panel, which masks it",
         [](auto&, auto&, GameObject& panel) {
             // The mask cuts the child off at x = 500. The back button spans only 350 to 450, so
             // nothing is left to hit at 550.
             panel.AddComponent<RectMask>();
             panel.FindChild("FrontChild")->GetComponent<RectTransform>()->SetSize({400.0f, 20.0f});
         },
         nullptr,
         {550.0f, 300.0f}},
        {"both screens inactive",
         [](GameObject& back, GameObject& front, auto&) {
             back.SetActive(false);
             front.SetActive(false);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        // Each case gets a new world, since the changes are never undone.
        UiWorld world;
        auto& back = world.MakeCanvas("Back", 0);
        UiWorld::Panel(back, "BackButton", {0, 0}, {100, 40}).AddComponent<Button>();
        auto& front = world.MakeCanvas("Front", 1);
        auto& panel = UiWorld::Panel(front, "FrontPanel", {0, 0}, {200, 100});
        UiWorld::Panel(panel, "FrontChild", {0, 0}, {50, 20});
        c.change(back, front, panel);
        GameObject* hit = world.HitAt(c.at);
        // A null on either side is turned into "nothing", so the comparison never builds a string
        // from a null pointer.
        EXPECT_EQ(hit ? hit->Name() : std::string("nothing"), c.hit ? c.hit : "nothing") << c.name;
    }
}

// A button of 100 x 40 in the middle of the screen, with distinct state colours.
struct ButtonWorld : UiWorld {
    ButtonWorld() {
        auto& canvas = MakeCanvas("Canvas");
        auto& node = Panel(canvas, "Button", {0, 0}, {100, 40});
        image = node.GetComponent<Image>();
        button = &node.AddComponent<Button>();
        // Every state has a colour of its own, so the drawn colour alone tells which state is
        // shown.
        ColorBlock colors;
        colors.NormalColor = {1, 1, 1, 1};
        colors.HighlightedColor = {0, 1, 0, 1};
        colors.PressedColor = {1, 0, 0, 1};
        colors.SelectedColor = {0, 0, 1, 1};
        colors.DisabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        button->SetColors(colors);
        button->Clicked().Add([this] { ++clicks; });
        button->StateChanged().Add([this](SelectionState s) { states.push_back(s); });
    }
    // The scene goes first: its controls report their last states while it unloads.
    ~ButtonWorld() { scenes.reset(); }
    // The colour the frame draws the button in.
    glm::vec4 Drawn() { return DrawList().Quads.at(0).Color; }
    Image* image;
    Button* button;
    int clicks = 0;
    // The StateChanged listener appends here even while the scene unloads. Members of this struct
    // are destroyed before those of UiWorld, so without the reset in the destructor the listener
    // would write to a vector already gone.
    std::vector<SelectionState> states;
};

TEST(UiButton, ClicksOnceAndShowsEachStatesColour) {
    ButtonWorld world;
    world.Point({100, 100});
    EXPECT_EQ(world.Drawn(), glm::vec4(1, 1, 1, 1));
    world.Point(Centre);
    world.Point(Centre);
    EXPECT_EQ(world.Drawn(), glm::vec4(0, 1, 0, 1));
    world.Point(Centre, true);
    // A frame with the pointer merely held keeps the button pressed; the click waits for the
    // release.
    world.Point(Centre);
    EXPECT_EQ(world.Drawn(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(world.button->CurrentState(), SelectionState::Pressed);
    EXPECT_EQ(world.clicks, 0);
    world.Point(Centre, false, true);
    EXPECT_EQ(world.clicks, 1);
    world.Point({100, 100});
    world.Point({100, 100});
    EXPECT_EQ(world.Drawn(), glm::vec4(0, 0, 1, 1));  // left selected
    // Only changes are reported: repeated frames in the same state add nothing. The press also
    // selects the button, but that shows only once the pointer has left, as hovering takes
    // precedence.
    EXPECT_EQ(world.states,
              (std::vector<SelectionState>{SelectionState::Highlighted, SelectionState::Pressed,
                                           SelectionState::Highlighted, SelectionState::Selected}));
}

TEST(UiButton, NoClickWhenReleasedElsewhereOrNotInteractable) {
    ButtonWorld world;
    // Pressed, then the pointer leaves before the release.
    world.Point(Centre, true);
    // A move of two pixels stays on the button; the next frame leaves it with the pointer still
    // held.
    world.Point({402, 302});
    world.Point({100, 100});
    world.Point({100, 100}, false, true);
    // Coming back after a release elsewhere must not complete the old press.
    world.Point(Centre);
    EXPECT_EQ(world.clicks, 0);
    // A canvas group over the button that is not interactable: disabled colour, no click.
    auto& group = world.button->GetGameObject().Parent()->AddComponent<CanvasGroup>();
    // The group sits on the canvas, the button's parent, so this shows that a parent's setting
    // reaches the button although its own is still on.
    group.SetInteractable(false);
    world.Click(Centre);
    EXPECT_EQ(world.clicks, 0);
    EXPECT_EQ(world.Drawn(), glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
    group.SetInteractable(true);
    world.button->SetInteractable(false);
    world.Click(Centre);
    EXPECT_EQ(world.clicks, 0);
    world.button->SetInteractable(true);
    world.Click(Centre);
    EXPECT_EQ(world.clicks, 1);
}

TEST(UiEventSystem, SwitchedOffNoInputReachesAnyWidget) {
    ButtonWorld world;
    world.Point(Centre);
    world.Point(Centre, true);
    EXPECT_EQ(world.button->CurrentState(), SelectionState::Pressed);
    // Switched off mid-press: the press is dropped without a click, the hover ends.
    world.events.SetEnabled(false);
    // The earlier press had selected the button, and the selection outlives both the press and the
    // hover.
    EXPECT_EQ(world.button->CurrentState(), SelectionState::Selected);
    // The release belongs to the press dropped above; it also clears the world's own held flag for
    // the frames that follow.
    world.Point(Centre, false, true);
    world.Click(Centre);
    // Wheel, text and the Return key are sent too, as Return could otherwise act on the button
    // that is still selected.
    world.Point(Centre, false, false, 3.0f, "typed", {KeyCode::Return});
    EXPECT_EQ(world.clicks, 0);
    EXPECT_EQ(world.events.Hovered(), nullptr);
    world.events.SetEnabled(true);
    world.Click(Centre);
    EXPECT_EQ(world.clicks, 1);
}

TEST(UiToggleGroup, AtMostOneIsOnAndTheOneOnStaysUnlessSwitchingOffIsAllowed) {
    UiWorld world;
    auto& canvas = world.MakeCanvas("Canvas");
    auto& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto& node =
            UiWorld::Panel(canvas, "Toggle" + std::to_string(i), {-100.0f + 100.0f * i, 0}, {80, 40});
        auto& mark = UiWorld::Node(node, "Check", {0, 0}, {20, 20}).AddComponent<Image>();
        // The mark lies over the middle of its toggle, where the clicks land; taking it out of hit
        // testing leaves them to the panel with the Toggle.
        mark.SetRaycastTarget(false);
        auto& toggle = node.AddComponent<Toggle>();
        toggle.SetCheckmark(&mark);
        toggle.SetGroup(&group);
        toggle.ValueChanged().Add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    // Toggle i is centred at -100 + 100 * i from the canvas's centre, which is 300 + 100 * i in
    // screen pixels.
    auto at = [](int i) { return glm::vec2(300.0f + 100.0f * static_cast<float>(i), 300.0f); };
    EXPECT_FALSE(group.AnyTogglesOn());
    world.Click(at(0));
    world.Click(at(2));
    world.Click(at(2));  // the one on stays on
    // The toggle giving way reports before the new one does, so "0-" comes ahead of "2+". The
    // third click adds no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[2]});
    EXPECT_TRUE(toggles[2]->Checkmark()->Enabled());
    EXPECT_FALSE(toggles[0]->Checkmark()->Enabled());
    // Set by code, the group still holds one; without notifying, no change is reported.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    // Only toggle 1 is silent. Toggle 2, switched off to make room, still reports, so "2-" is last
    // and no "1+" follows.
    EXPECT_EQ(changes.back(), "2-");
    group.SetAllowSwitchOff(true);
    world.Click(at(1));
    EXPECT_FALSE(group.AnyTogglesOn());
    // A toggle that leaves the group is on its own.
    toggles[0]->SetGroup(nullptr);
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    // Toggle 2 coming on in the group no longer switches toggle 0 off, and the group now counts
    // two members.
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(group.Toggles().size(), 2u);
}

TEST(UiInputField, EditsTheTextTypedAtTheCaret) {
    UiWorld world;
    auto& canvas = world.MakeCanvas("Canvas");
    auto& node = UiWorld::Panel(canvas, "Field", {0, 0}, {300, 40});
    auto& label = UiWorld::Node(node, "Text", {0, 0}, {280, 30}).AddComponent<Label>();
    auto& placeholder = UiWorld::Node(node, "Placeholder", {0, 0}, {280, 30}).AddComponent<Label>();
    auto& field = node.AddComponent<InputField>();
    field.SetTextLabel(&label);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(8);
    std::vector<std::string> ended, submitted;
    int changes = 0;
    field.ValueChanged().Add([&](const std::string&) { ++changes; });
    field.EditEnded().Add([&](const std::string& t) { ended.push_back(t); });
    field.Submitted().Add([&](const std::string& t) { submitted.push_back(t); });
    EXPECT_TRUE(placeholder.Enabled());

    // Text goes only to a field being edited, so this must not show up in the checks below.
    world.Point(Centre, false, false, 0.0f, "ignored");  // not selected yet
    world.Click(Centre);
    ASSERT_TRUE(field.IsEditing());
    world.Point(Centre, false, false, 0.0f, "h\xC3\xA9llo\n");  // the line break is dropped
    EXPECT_EQ(field.Text(), "h\xC3\xA9llo");
    EXPECT_FALSE(placeholder.Enabled());
    EXPECT_EQ(label.GetText(), field.Text());
    // The caret starts after the fifth letter; three steps left put it at 2, and Backspace removes
    // the accented letter before it. Caret and deletion work in code points, so both of its bytes
    // go and the caret ends at 1.
    world.Point(Centre, false, false, 0.0f, {},
                {KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::Backspace});
    EXPECT_EQ(field.Text(), "hllo");
    EXPECT_EQ(field.CaretPosition(), 1);
    // Text is inserted before the keys of the same frame act, so it lands at caret 1 and not at
    // the end. Four letters are present and the limit is 8, so only the first four typed ones fit
    // and "rld" is dropped.
    world.Point(Centre, false, false, 0.0f, "\xC3\xA9-world", {KeyCode::End, KeyCode::Return});
    EXPECT_EQ(field.Text(), "h\xC3\xA9-wollo");  // eight code points at most
    EXPECT_EQ(submitted, std::vector<std::string>{"h\xC3\xA9-wollo"});
    EXPECT_FALSE(field.IsEditing());
    // A second edit given up with Escape puts the text back.
    world.Click(Centre);
    // The two deletions and Escape come in one frame and act in order, so the text restored is the
    // one from when this edit began.
    world.Point(Centre, false, false, 0.0f, {}, {KeyCode::Backspace, KeyCode::Backspace, KeyCode::Escape});
    EXPECT_EQ(field.Text(), "h\xC3\xA9-wollo");
    // Clicking elsewhere ends an edit.
    world.Click(Centre);
    world.Click({50, 50});
    EXPECT_FALSE(field.IsEditing());
    // Return, Escape and the click elsewhere each ended one edit, so giving up an edit is reported
    // here as well.
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_GT(changes, 0);
}

TEST(UiFrame, ASteadyFrameOfManyWidgetsAllocatesNothing) {
    UiWorld world;
    auto& canvas = world.MakeCanvas("Canvas");
    for (int i = 0; i < 100; ++i) {
        // A spacing of 7 with a width of 6 keeps neighbouring buttons from overlapping, so the
        // pointer crosses from one to the next.
        auto& node = UiWorld::Panel(canvas, "Button", {-350.0f + 7.0f * i, 0}, {6, 40});
        node.AddComponent<Button>();
        auto& label = UiWorld::Node(node, "Label", {0, 0}, {6, 40}).AddComponent<Label>();
        label.SetText("Button");
    }
    // Warm-up frames, outside the count, in which first-time allocations may happen. The pointer
    // stays at x 0 to 20, left of the first button at 47.
    for (int i = 0; i < 3; ++i) {
        world.Point({10.0f * i, 300});
    }
    const long long before = Quorvel::Testing::AllocationCount();
    for (int i = 0; i < 10; ++i) {
        // The counted frames include hover changes, a press and a release. Frame 3 presses at x =
        // 330, the centre of button 40 (50 + 7 * 40); frame 5 releases at 350, over button 43.
        world.Point({300.0f + 10.0f * i, 300}, i == 3, i == 5);
    }
    EXPECT_EQ(Quorvel::Testing::AllocationCount() - before, 0);
}

}  // namespace
