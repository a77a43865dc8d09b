/*
 * Tests a radial menu of option buttons layer by layer: the layout of angles, the view that
 * animates buttons and rings, the presenter that fills the view from the selected nations, the
 * settings read from JSON, and the sounds. The view tests share one fixture that builds the menu
 * in a test scene, and the presenter test extends it with a match. Both drive animation by
 * stepping frames of 0.02 s, so many checks depend on how much time was stepped before them.
 * Chosen options come back through an input callback into a list, while a command's change event
 * travels through the presenter to the buttons shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "AttackStub.h"
#include "Game/State/GameSessionStatesInstaller.h"
#include "GlobeInput/UIInput.h"
#include "Hotkeys/HotkeyMonitor.h"
#include "InteractionWorld.h"
#include "Rockets/RocketsRepository.h"
#include "TestAssets.h"
#include "UiImplementation/RadialUi/RadialUiPositioner.h"
#include "UiImplementation/RadialUi/RadialUiPresenter.h"
#include "UiImplementation/RadialUi/RadialUiSfx.h"
#include "UiImplementation/RadialUi/RadialUiView.h"
#include "UiTestScene.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Transform.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::UiImplementation::RadialUi;

// Fills in just the two fields the layout tests vary, action and group; the others keep their
// defaults.
RadialUiButtonData Option(std::string action, RadialUiGroup group) {
    RadialUiButtonData data;
    data.Action = std::move(action);
    data.Group = group;
    return data;
}

// The angle of each position in degrees, 0..360.
std::vector<float> Angles(const std::vector<glm::vec3>& positions) {
    std::vector<float> angles;
    for (const auto& p : positions) {
        // atan2 answers in -180..180, so the lower half of the circle comes out negative: a button
        // at 210 degrees reads as -150 and is turned back to 210 by adding 360.
        float a = std::atan2(p.y, p.x) * 180.0f / 3.14159265f;
        angles.push_back(a < 0.0f ? a + 360.0f : a);
    }
    return angles;
}

TEST(RadialUiPositioner, OneGroupIsSpacedEvenlyAndEveryGroupBoundaryGetsADoubleGap) {
    // The first option is expected at 90 degrees, the top of the circle, and the options at a
    // distance of 100 from the centre.
    RadialUiPositioner positioner(90.0f, 100.0f, 0.25f);
    positioner.Init(60.0f, 1.0f);
    // The angle one button covers seen from the centre: half of the 60 given to Init, at radius
    // 100, gives atan(0.3) = 16.7 degrees, so about 33.4 in full.
    const float button = 2.0f * std::atan2(30.0f, 100.0f) * 180.0f / 3.14159265f;

    // A single group has no boundary, not even where the last option meets the first, so there are
    // just three gaps of about 86.6 degrees. Each step is then 33.4 + 86.6 = 120.
    const auto even = Angles(positioner.CalculateOptionsPosition({Option("Attack", RadialUiGroup::Others),
                                                                  Option("Research", RadialUiGroup::Others),
                                                                  Option("Defend", RadialUiGroup::Others)}));
    ASSERT_EQ(even.size(), 3u);
    EXPECT_NEAR(even[0], 90.0f, 1e-3f);
    EXPECT_NEAR(even[1], 210.0f, 1e-3f);
    EXPECT_NEAR(even[2], 330.0f, 1e-3f);
    EXPECT_NEAR(positioner.SpacerAngle(), (360.0f - 3.0f * button) / 3.0f, 1e-3f);

    // Three groups of 1, 2 and 1 options: n + k gaps, one more at each of the three boundaries.
    const auto grouped = positioner.CalculateOptionsPosition(
        {Option("Attack", RadialUiGroup::Aggressive), Option("BuildCruise", RadialUiGroup::Build),
         Option("BuildIRBM", RadialUiGroup::Build), Option("Research", RadialUiGroup::Others)});
    // SpacerAngle belongs to the latest layout, so it is read again after the second calculation.
    // Four buttons take 133.6 degrees, and the remaining 226.4 split into 7 gaps of about 32.3.
    const float gap = positioner.SpacerAngle();
    EXPECT_NEAR(gap, (360.0f - 4.0f * button) / 7.0f, 1e-3f);
    const auto angles = Angles(grouped);
    // Plain differences work because no angle passes 360 here: the options sit at about 90, 188.1,
    // 253.8 and 351.9 degrees. A different start angle or more options could wrap round and make a
    // step negative.
    const std::vector<float> steps{angles[1] - angles[0], angles[2] - angles[1], angles[3] - angles[2]};
    EXPECT_NEAR(steps[0], button + 2.0f * gap, 1e-3f);  // Aggressive | Build
    EXPECT_NEAR(steps[1], button + gap, 1e-3f);         // within Build
    EXPECT_NEAR(steps[2], button + 2.0f * gap, 1e-3f);  // Build | Others
    // And from the last back round to the first: the buttons and gaps fill the circle.
    EXPECT_NEAR(360.0f - (angles[3] - angles[0]), button + 2.0f * gap, 1e-3f);
    for (const auto& p : grouped) {
        EXPECT_NEAR(glm::length(p), 100.0f, 1e-3f);
    }
    // With no options there is nothing to divide the circle by, so the empty list is a case of its
    // own.
    EXPECT_TRUE(positioner.CalculateOptionsPosition({}).empty());
}

TEST(RadialUiPositioner, TheMenuFloatsAboveThePointFacingOutOfTheGlobe) {
    RadialUiPositioner positioner(90.0f, 100.0f, 0.5f);
    Testing::UiTestScene ui;
    auto object = ui.scene->CreateObject("Menu");
    // The point lies 5 from the centre and the menu must end 0.5 further out on the same line, at
    // 5.5. Its forward axis points back at the centre, (0, 0, -1).
    positioner.PositionUi(object->GetTransform(), glm::vec3(0.0f, 0.0f, 5.0f));
    EXPECT_NEAR(glm::length(object->GetTransform().Position() - glm::vec3(0.0f, 0.0f, 5.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(object->GetTransform().Forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-5f);
    // The centre itself has no outward direction, so the menu must stay exactly there, without an
    // offset or a NaN from normalising a zero vector. The presenter relies on this when nothing is
    // selected.
    positioner.PositionUi(object->GetTransform(), glm::vec3(0.0f));
    EXPECT_EQ(object->GetTransform().Position(), glm::vec3(0.0f));
}

// The shipped menu over a scene with a camera, its buttons' hotkeys and clicks recorded.
struct Menu {
    Menu() {
        camera = ui.scene->CreateObject("Camera");
        camera->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
        auto settings = RadialMenuSettings::Read(Testing::AssetsFolder() / "Ui" / "RadialMenu.json");
        // The timings, and the size range below, are copied out before settings is moved into
        // Build; afterwards they could no longer be read from it.
        animation = settings.Animation;
        RadialUiView::Services s;
        s.Routines = ui.dispatcher;
        s.Frames = ui.frames;
        s.Loop = ui.loop;
        s.Hotkeys = hotkeys;
        s.Input = input;
        // The camera starts at 8, the near end of this range, so the menu begins at its smallest
        // size.
        s.CameraDistanceRange = glm::vec2(8.0f, 25.0f);
        sizeRange = settings.SizeRange;
        auto root = ui.scene->CreateObject("Game");
        view = &RadialUiView::Build(*root, std::move(settings), std::move(s), {});
        // Binds Attack to a known key, so a test can press T without depending on the default
        // bindings.
        config->RebindAction(Hotkeys::HotkeyAction::Attack, Engine::KeyCode::T);
        hotkeys->SetGroup(Hotkeys::HotkeyGroup::Game);
        input->ExpectInput(
            GlobeInput::UIOptionConstraint::RadialUIOption,
            [this](const std::string& o) { chosen.push_back(o); }, [] {});
    }
    // The options must be set before the menu is shown, since opening creates buttons from the
    // current list. This goes to the view directly, with no presenter involved.
    void Open(std::vector<std::string> actions) {
        view->UpdateAvailableActions(actions);
        view->SetVisibility(true, nullptr);
    }
    // Runs whole frames and rounds up: 0.05 s gives three frames, 0.06 s in all, and 0 gives none.
    // A wait may thus overshoot by about a frame, so checks in the middle of an animation need
    // some slack.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            ui.frames->Step(0.02f);
        }
    }
    // Finds the button in use for an action, or null if there is none. Buttons on their way out
    // are not in use, so a closed option gives null while its button still flies.
    RadialUiButton* Button(const std::string& action) const {
        for (auto* b : view->UsedButtons()) {
            if (b->HeldAction() == action) {
                return b;
            }
        }
        return nullptr;
    }
    // Lists the actions in the view's own order, so comparing the result with a list checks the
    // order too. Closing buttons are left out.
    std::vector<std::string> Shown() const {
        std::vector<std::string> actions;
        for (auto* b : view->UsedButtons()) {
            actions.push_back(b->HeldAction());
        }
        return actions;
    }

    // Must stay the first member: keys and hotkeys below are initialised from its frames and loop,
    // and members are initialised in the order they are declared.
    Testing::UiTestScene ui;
    std::shared_ptr<Engine::GameObject> camera;
    std::shared_ptr<Engine::Input> keys = std::make_shared<Engine::Input>(*ui.frames);
    std::shared_ptr<Hotkeys::HotkeyConfig> config = std::make_shared<Hotkeys::HotkeyConfig>(nullptr);
    std::shared_ptr<Hotkeys::HotkeyMonitor> hotkeys =
        std::make_shared<Hotkeys::HotkeyMonitor>(config, keys, ui.loop);
    std::shared_ptr<GlobeInput::UIInput> input = std::make_shared<GlobeInput::UIInput>(nullptr);
    RadialButtonAnimationData animation;
    glm::vec2 sizeRange{0.0f};
    // Not owned here. The view lives on an object of the scene and must not be used once the scene
    // is gone.
    RadialUiView* view = nullptr;
    std::vector<std::string> chosen;
};

TEST(RadialUiView, ButtonsFlyOutOneAfterTheOtherAndTheirHotkeysClickThemWhileShown) {
    Menu menu;
    menu.Open({"Attack", "BuildCruise", "Research"});
    ASSERT_EQ(menu.Shown(), (std::vector<std::string>{"Attack", "BuildCruise", "Research"}));
    EXPECT_TRUE(menu.Button("Attack")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu.Button("Research")->GetGameObject().ActiveSelf());  // waits 2 delays
    // One and a half delays lies between the second button's start, after one delay, and the
    // third's, after two. The half delay on either side absorbs the rounding to whole frames.
    menu.Step(menu.animation.OpenDelay * 1.5f);
    EXPECT_TRUE(menu.Button("BuildCruise")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu.Button("Research")->GetGameObject().ActiveSelf());
    // Counted as if from the opening: two delays for the last button to start, then its flight,
    // then a margin.
    menu.Step(menu.animation.OpenDelay * 2.0f + menu.animation.OpenTime + 0.1f);
    EXPECT_GT(glm::length(menu.Button("Research")->LocalPosition()), 50.0f);
    EXPECT_NEAR(menu.view->RingsScale(), 1.0f, 1e-6f);

    // (The input's frame begins after the loop here: a key shows as down one frame later.)
    menu.keys->PressKey(Engine::KeyCode::T);
    menu.Step(0.04f);
    EXPECT_EQ(menu.chosen, std::vector<std::string>{"Attack"});
    // Closed, the key reaches nothing through the menu.
    menu.view->SetVisibility(false, nullptr);
    // The release needs a frame of its own, so that the next press counts as a new one and not as
    // the same key still held.
    menu.keys->ReleaseKey(Engine::KeyCode::T);
    menu.Step(0.02f);
    EXPECT_EQ(menu.hotkeys->Registered(Hotkeys::HotkeyAction::Attack, Hotkeys::HotkeyGroup::Game), nullptr);
    // A new callback is set so that the unchanged count below proves the key was ignored, and not
    // merely that nobody was waiting for an option.
    menu.input->ExpectInput(
        GlobeInput::UIOptionConstraint::RadialUIOption,
        [&](const std::string& o) { menu.chosen.push_back(o); }, [] {});
    menu.keys->PressKey(Engine::KeyCode::T);
    menu.Step(0.04f);
    EXPECT_EQ(menu.chosen.size(), 1u);
    // The buttons fly back to the centre and then return to the pool; the rings shrink.
    EXPECT_EQ(menu.view->ClosingButtons(), 3u);
    menu.Step(menu.animation.CloseTime + menu.animation.OpenTime + 0.1f);
    EXPECT_EQ(menu.view->ClosingButtons(), 0u);
    EXPECT_NEAR(menu.view->RingsScale(), 0.0f, 1e-6f);
}

TEST(RadialUiView, ARefreshKeepsMovesClosesAndAddsButtons) {
    Menu menu;
    menu.Open({"Attack", "BuildCruise", "Deconstruct", "Research"});
    menu.Step(1.0f);
    // The pointers are kept to compare identity: a refresh must reuse the same button object for
    // an option that stays, not swap in a new one for the same action.
    auto* attack = menu.Button("Attack");
    auto* research = menu.Button("Research");
    const auto researchBefore = research->LocalPosition();

    // Cruise can no longer be built, IRBM now can; Attack, Deconstruct and Research stay.
    menu.view->UpdateAvailableActions({"Attack", "BuildIRBM", "Deconstruct", "Research"});
    // UpdateAvailableActions only replaces the list of options; Refresh is what applies it to the
    // open ring.
    menu.view->Refresh();
    EXPECT_EQ(menu.Button("Attack"), attack);
    EXPECT_EQ(menu.Button("Research"), research);
    EXPECT_EQ(menu.Button("BuildCruise"), nullptr);
    ASSERT_NE(menu.Button("BuildIRBM"), nullptr);
    EXPECT_EQ(menu.view->ClosingButtons(), 1u);
    // The added button starts at once; the kept ones move to their places.
    EXPECT_TRUE(menu.Button("BuildIRBM")->GetGameObject().ActiveSelf());
    menu.Step(1.0f);
    EXPECT_EQ(menu.view->ClosingButtons(), 0u);
    // One build option replaced another, so there are still four buttons and Research must end
    // where it was.
    EXPECT_NEAR(glm::length(research->LocalPosition() - researchBefore), 0.0f, 1e-3f);
    EXPECT_NEAR(menu.view->RingsScale(), 1.0f, 1e-6f);  // a refresh leaves the rings alone

    // Nothing changed: every button moves to its own place again.
    menu.view->Refresh();
    // A refresh starts the move even when the target equals the present place, so Animating tells
    // that a refresh ran, not that the layout changed.
    EXPECT_TRUE(research->Animating());
    menu.Step(menu.animation.RepositionTime + 0.05f);
    EXPECT_FALSE(research->Animating());
    EXPECT_NEAR(glm::length(research->LocalPosition() - researchBefore), 0.0f, 1e-3f);

    // An option that goes away closes its button; one that comes back opens a new one.
    menu.view->UpdateAvailableActions({"Research"});
    menu.view->Refresh();
    EXPECT_EQ(menu.Shown(), std::vector<std::string>{"Research"});
}

TEST(RadialUiView, OpeningWhileTheRingsShrinkSnapsThemAndClosingButtonsStillReturn) {
    Menu menu;
    menu.Open({"Attack", "Research"});
    menu.Step(1.0f);
    menu.view->SetVisibility(false, nullptr);
    // Stops partway through the shrinking, with the buttons still in flight, so the menu is
    // reopened over unfinished animations. The assertion below guards this setup.
    menu.Step(menu.animation.OpenTime * 0.4f);
    ASSERT_TRUE(menu.view->RingsAnimating());
    const auto closing = menu.view->ClosingButtons();
    EXPECT_EQ(closing, 2u);
    menu.Open({"Research"});
    // Read before any frame runs: the rings must jump to nothing and grow from there, not carry on
    // from the size they had reached.
    EXPECT_NEAR(menu.view->RingsScale(), 0.0f, 0.05f);
    EXPECT_EQ(menu.Shown(), std::vector<std::string>{"Research"});
    menu.Step(1.0f);
    EXPECT_EQ(menu.view->ClosingButtons(), 0u);
    EXPECT_NEAR(menu.view->RingsScale(), 1.0f, 1e-6f);
    // Every button went back to the pool: pooled ones plus the one shown are all ever made.
    EXPECT_EQ(menu.view->PooledButtons() + 1u, 8u);
}

TEST(RadialUiView, LockedRingsStayAfterTheButtonsLeaveUntilHidden) {
    Menu menu;
    menu.Open({"Attack", "Research"});
    menu.Step(1.0f);
    // The block has to be set before the menu closes, as closing is what would start the rings
    // shrinking.
    menu.view->BlockClosingRings();
    menu.view->SetVisibility(false, nullptr);
    menu.Step(1.0f);
    EXPECT_TRUE(menu.Shown().empty());
    EXPECT_NEAR(menu.view->RingsScale(), 1.0f, 1e-6f);
    menu.view->HideRings();
    menu.Step(1.0f);
    EXPECT_NEAR(menu.view->RingsScale(), 0.0f, 1e-6f);
    // The next opening closes normally again.
    menu.Open({"Research"});
    menu.Step(1.0f);
    menu.view->SetVisibility(false, nullptr);
    menu.Step(1.0f);
    EXPECT_NEAR(menu.view->RingsScale(), 0.0f, 1e-6f);
}

TEST(RadialUiView, TheMenuGrowsWithTheCamerasDistance) {
    Menu menu;
    menu.Open({"Research"});
    // The size is linear between the ends of the camera range and held at them outside it: 6
    // counts as 8 and 40 as 25. For 16.5, (16.5 - 8) / (25 - 8) = 0.5, the middle of the size
    // range. Depth keeps its scale of 1.
    for (const auto& [distance, scale] :
         std::vector<std::pair<float, float>>{{6.0f, menu.sizeRange.x},
                                              {8.0f, menu.sizeRange.x},
                                              {25.0f, menu.sizeRange.y},
                                              {40.0f, menu.sizeRange.y},
                                              {16.5f, (menu.sizeRange.x + menu.sizeRange.y) * 0.5f}}) {
        menu.camera->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, distance));
        menu.Step(0.02f);
        const auto s = menu.view->GetGameObject().GetTransform().LocalScale();
        EXPECT_NEAR(s.x, scale, 1e-6f) << distance;
        EXPECT_NEAR(s.y, scale, 1e-6f) << distance;
        EXPECT_EQ(s.z, 1.0f);
    }
}

// An attack command that is available while switched on, and tells when it is switched.
class SwitchedAttack final : public Testing::AttackStub {
public:
    void Switch(bool available) {
        // Set before the event is raised, because handlers run inside Raise and ask IsAvailable
        // again; the other way round they would read the old answer.
        available_ = available;
        changed_.Raise(*this);
    }
    bool IsAvailable() override { return available_; }
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification h) override {
        return changed_.Add(std::move(h));
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId id) override { changed_.Remove(id); }
    std::size_t Listeners() const { return changed_.Count(); }

private:
    bool available_ = true;
    Quor::Reactive::Event<Quor::MVRP::Command::ICommand&> changed_;
};

// The presenter over a match of the interaction states' world and the shipped menu.
struct MenuOverAMatch : Menu {
    MenuOverAMatch()
        : world(
              [](Quor::DI::Container& c, Testing::InteractionWorld& w) {
                  w.BindTargetingViews(c, false);
                  c.Install(Game::State::GameSessionStatesInstaller{});
              },
              {},
              std::make_shared<Rockets::RocketsRepository>(
                  std::vector<Rockets::RocketStaticData>{},
                  std::vector<Rockets::OffenderData>{Rockets::OffenderData(
                      {.Type = Rockets::WeaponType::Cruise, .HitPoints = 1.0f, .MaxGlobeRange = {0.45f}})}),
              false) {
        // The local player gets tiles 0 and 1, which gives the two nations the test selects and
        // deselects.
        own = Testing::MatchWorld::NationsOf(*world.AddLocal({0, 1}));
        presenter = std::make_shared<RadialUiPresenter>(
            std::static_pointer_cast<RadialUiView>(view->shared_from_this()),
            world.world.scene->Resolve<RadialUiPresenter::SessionStorage>());
    }
    Testing::InteractionWorld world;
    Testing::MatchWorld::NationList own;
    std::shared_ptr<RadialUiPresenter> presenter;
};

TEST(RadialUiPresenter, TheRingFollowsTheSelectedNationsCommandsWhileItIsOpen) {
    MenuOverAMatch m;
    auto attack = std::make_shared<SwitchedAttack>();
    // Set before the tile is tapped, so the nation is hooked with this command already in place.
    m.own[0]->SetAttackCommand(attack);
    m.world.TapTile(0);
    ASSERT_EQ(m.world.Selection(), Testing::MatchWorld::NationList{m.own[0]});
    // The selection alone hooks the nation; the ring has not been opened yet.
    EXPECT_EQ(m.presenter->HookedNations(), 1u);
    m.presenter->SetVisibility(true);
    auto shown = m.Shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Attack"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Research"), shown.end());

    // The attack is no longer possible: the command tells, and the ring drops Attack at once.
    attack->Switch(false);
    shown = m.Shown();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Attack"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Research"), shown.end());
    // Closed, a change reaches the options but not the ring.
    m.presenter->SetVisibility(false);
    attack->Switch(true);
    EXPECT_TRUE(m.Shown().empty());

    // The selection's changes hook and unhook the nations.
    m.world.match->SelectedNations().Add(m.own[1]);
    EXPECT_EQ(m.presenter->HookedNations(), 2u);
    m.world.match->SelectedNations().Remove(m.own[0]);
    EXPECT_EQ(m.presenter->HookedNations(), 1u);
    // The removed nation's command must have no handler left; otherwise it would go on updating a
    // ring that no longer shows that nation.
    EXPECT_EQ(attack->Listeners(), 0u);
    // Clearing the whole selection is a separate path from removing one nation and must unhook the
    // rest as well.
    m.world.match->SelectedNations().Clear();
    EXPECT_EQ(m.presenter->HookedNations(), 0u);
    // With nothing selected the ring opens at the globe's centre with Research alone.
    m.presenter->SetVisibility(true);
    EXPECT_EQ(m.Shown(), std::vector<std::string>{"Research"});
    EXPECT_EQ(m.view->GetGameObject().GetTransform().Position(), glm::vec3(0.0f));
}

TEST(RadialMenuSettings, TheShippedMenuHasAButtonForEveryOptionInTheMatchsOrder) {
    const auto settings = RadialMenuSettings::Read(Testing::AssetsFolder() / "Ui" / "RadialMenu.json");
    std::vector<std::string> actions;
    for (const auto& b : settings.Buttons) {
        actions.push_back(b.Action);
        EXPECT_FALSE(b.ActionName.empty());
        EXPECT_FALSE(b.IconText.empty());
    }
    // Comparing the whole list catches a missing, doubled, renamed or reordered option in the JSON
    // file.
    EXPECT_EQ(actions, (std::vector<std::string>{"Attack", "BuildCruise", "BuildIRBM", "BuildICBM",
                                                 "Deconstruct", "Expand", "Research", "Defend"}));
}

// The ring's sounds: each play stops the unit played before it, and opening sounds higher than
// closing; without the run's sound it plays nothing and does not fail.
struct RecordedSfx final : Audio::ISFX {
    void SetPitch(float value) override { pitch = value; }
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    void Dispose() override {}
    float pitch = 1.0f;
    int plays = 0;
    int stops = 0;
};

// Hands out a new recorder for each request and keeps a share of it, so a test can inspect units
// the sounds have already replaced. The overloads with a position or an object drop that argument
// and forward to the first, so a request is recorded once whichever is called. A looping request
// fails the test.
struct RecordingSfxFactory final : Audio::ISFXFactory {
    std::shared_ptr<Audio::ISFX> GetSFX(std::shared_ptr<Engine::Audio::AudioClip>, bool loop) override {
        EXPECT_FALSE(loop);
        units.push_back(std::make_shared<RecordedSfx>());
        return units.back();
    }
    std::shared_ptr<Audio::ISFX> GetSFX(std::shared_ptr<Engine::Audio::AudioClip> clip, const glm::vec3&,
                                        bool loop) override {
        return GetSFX(std::move(clip), loop);
    }
    std::shared_ptr<Audio::ISFX> GetSFX(std::shared_ptr<Engine::Audio::AudioClip> clip,
                                        const std::shared_ptr<Engine::GameObject>&, bool loop) override {
        return GetSFX(std::move(clip), loop);
    }
    std::vector<std::shared_ptr<RecordedSfx>> units;
};

TEST(RadialUiSfx, EachSoundStopsTheOneBeforeItAndOpeningSoundsHigherThanClosing) {
    auto factory = std::make_shared<RecordingSfxFactory>();
    RadialUiSfx sounds(factory, std::make_shared<Engine::Audio::AudioClip>("UiClick", 0.1f));
    sounds.Play(RadialUiSound::Open);
    sounds.Play(RadialUiSound::Close);
    ASSERT_EQ(factory->units.size(), 2u);
    EXPECT_EQ(factory->units[0]->plays, 1);
    // Exactly one stop, made by the second Play. The second unit has none, so a sound does not
    // stop itself when it starts.
    EXPECT_EQ(factory->units[0]->stops, 1);
    EXPECT_EQ(factory->units[1]->stops, 0);
    // Both recorders start at pitch 1, so this holds only if the pitch was really set on at least
    // one of them.
    EXPECT_GT(factory->units[0]->pitch, factory->units[1]->pitch);

    RadialUiSfx silent(nullptr, nullptr);
    // There is nothing to assert: the test passes if the call returns with both the factory and
    // the clip null.
    silent.Play(RadialUiSound::Open);
}

}  // namespace
