/*
 * Checks how diplomacy is presented: the window's buttons and arcs, the lines across the globe,
 * the colours lent to pacts, the summary and the announcements. DiplomacyMatch runs a real game
 * scene and supplies powers and pacts, SmallWindow or the shipped template supplies the window,
 * and Presented connects the two through the real presenter. Tests of a single widget use pacts
 * that are not in force, while presenter tests forge or negotiate real ones and watch the views
 * follow. The match has to be built first, because Presented resolves its services from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Diplomacy/DiplomacyCommands.h"
#include "Diplomacy/DiplomacyController.h"
#include "Diplomacy/View/DiplomacyLineRenderer.h"
#include "Diplomacy/View/WorldDiplomacyReactivePresenter.h"
#include "DrivenMatch.h"
#include "Game/Match/GameSessionExtensions.h"
#include "Game/Match/IGameSessionController.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Globe/IGlobeInfo.h"
#include "GlobeInput/CancelInputCommand.h"
#include "Serialization/SerializationRequest.h"
#include "Superpowers/ISuperpowerData.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "TestAssets.h"
#include "UiImplementation/UiControllersInstaller.h"
#include "UiImplementation/Widgets/TreatyColorProvider.h"
#include "UiImplementation/Windows/DiplomacyWindow.h"
#include "UiTestScene.h"
#include "VisualEffects/GlobeEffects/GlobeLineRenderer.h"
#include "di/IFactory.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Quorvel::Testing {
namespace {

using Diplomacy::DiplomacyAnnouncementData;
using Diplomacy::TalksResult;
using Superpowers::ISuperpower;
using UiImplementation::DiplomacyPowerButton;
using UiImplementation::DiplomacyWindow;
using Utilities::Logging::LogSeverity;

using PowerList = std::vector<std::shared_ptr<ISuperpower>>;

// Parsed once and kept in a static. Colour providers receive a raw pointer to it, so it must not
// be released while a test runs.
std::shared_ptr<const ColorPalette::ColorPalettePreset> Palette() {
    static const auto palette = [] {
        std::ifstream in(AssetsFolder() / "Palette" / "ColorPalette.json");
        return std::make_shared<ColorPalette::ColorPalettePreset>(
            ColorPalette::ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(in)));
    }();
    return palette;
}

int IdOf(const ISuperpower& power) {
    return power.StaticData()->SuperpowerId();
}

// Given to the presenter alone, so announcements posted by the controller do not show up in this
// list.
struct Recorded final : UiSystem::IAnnouncer<DiplomacyAnnouncementData> {
    void Post(const DiplomacyAnnouncementData& data) override { posted.push_back(data); }
    std::vector<DiplomacyAnnouncementData> posted;
};

// Keyed by action and group together, so one key can hold a different command in the Game and
// Diplomacy groups. Registering the same pair again replaces the command, and unregistering an
// unknown pair does nothing.
struct RecordedHotkeys final : Hotkeys::IHotkeyMonitor {
    void RegisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group,
                         std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        commands[{action, group}] = std::move(command);
    }
    void UnregisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group) override {
        commands.erase({action, group});
    }
    std::map<std::pair<Hotkeys::HotkeyAction, Hotkeys::HotkeyGroup>,
             std::shared_ptr<Quor::MVRP::Command::ICommand>>
        commands;
};

// A match of the game scene (the player is superpower 3), with pacts made on demand.
struct DiplomacyMatch {
    // `opponents` matters only when no description is given. Set-up has been stepped before the
    // constructor returns, so a test can use the powers at once.
    explicit DiplomacyMatch(int opponents,
                            std::shared_ptr<Game::Session::IGameSessionDescription> description = nullptr)
        : world(description ? std::move(description) : NewMatchDescription(3, opponents)) {
        RunSetUp();
    }
    void RunSetUp() {
        const auto setup = world.scene->Resolve<Game::GameDataSetup>();
        // The limit of 100 steps turns a set-up that never ends into a failed expectation.
        for (int frame = 0; frame < 100 && !setup->IsFinished(); ++frame) {
            world.Step();
        }
        EXPECT_TRUE(setup->IsFinished());
    }
    template <class T>
    std::shared_ptr<T> Get() {
        return world.scene->Resolve<T>();
    }
    // A copy in storage order. Tests address powers by their index in it, and in a new match the
    // player is at index 0.
    PowerList Powers() {
        const auto& entities = Get<Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>>()->Entities();
        return PowerList(entities.begin(), entities.end());
    }
    std::shared_ptr<ISuperpower> Power(int id) {
        return Superpowers::SuperpowerExtensions::Find(
            *Get<Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>>(), id);
    }
    // A pact that is not in force (made only to be shown).
    std::shared_ptr<Diplomacy::ITreaty> Pact(const PowerList& members) {
        return Get<Diplomacy::TreatyFactory>()->Create(
            std::make_shared<Diplomacy::ITreaty::PowerList>(members));
    }
    // Puts a pact in force at once, without talks, unlike Pact, whose result never enters the
    // world's list.
    void Forge(const PowerList& members) { Get<Diplomacy::IDiplomacyCheats>()->ForgeTreaty(members); }
    std::shared_ptr<Diplomacy::IWorldDiplomacy> World() {
        return Get<Diplomacy::DiplomacyController>()->World();
    }
    void Run(float seconds) {
        // Runs in quarter-second steps and rounds up: 5 s is 20 steps. 0.25 has an exact binary
        // form, so the sum does not drift.
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            world.Step(0.25f);
        }
    }

    GameSceneWorld world;
};

// The shipped diplomacy window, built from its template.
std::shared_ptr<DiplomacyWindow> ShippedWindow(UiTestScene& ui) {
    std::ifstream in(AssetsFolder() / "Ui" / "Screens" / "Diplomacy.json");
    UiImplementation::ScreenServices services;
    services.Palette = Palette();
    services.Loop = ui.loop;
    // The window's objects live in the caller's scene, so `ui` has to outlive the returned window.
    auto root = ui.scene->CreateObject("UiRoot");
    auto screen = UiImplementation::UiControllersInstaller::CreateScreen(nlohmann::json::parse(in),
                                                                         "Diplomacy", *root, services);
    // Gives null if the template built some other kind of screen; the caller checks for that.
    return std::dynamic_pointer_cast<DiplomacyWindow>(screen);
}

// A small window: remote buttons at the given angles, a local button, `markers` arcs.
struct SmallWindow {
    // Angles are in degrees and in button order, so the power given the n-th remote button sits at
    // the n-th angle.
    SmallWindow(const std::vector<float>& angles, int markers, float localAngle = 270.0f) {
        DiplomacyWindow::Parts parts;
        const auto button = [this](float angle) {
            auto object = ui.scene->CreateObject("Power");
            auto indicator = object->CreateChild("Treaty");
            auto& image = indicator->AddComponent<Engine::UI::Image>();
            DiplomacyPowerButton::Parts buttonParts;
            // AddComponent returns a reference while the parts need shared pointers, hence
            // shared_from_this and the cast back to the concrete type.
            buttonParts.PowerButton = std::static_pointer_cast<Engine::UI::Button>(
                object->AddComponent<Engine::UI::Button>().shared_from_this());
            buttonParts.TreatyIndicator =
                std::static_pointer_cast<Engine::UI::Image>(image.shared_from_this());
            buttonParts.Angle = angle;
            auto& component = object->AddComponent<DiplomacyPowerButton>(buttonParts);
            // The buttons are given nothing to work with here, so tests select a power by calling
            // the window instead of pressing a button.
            component.Init(nullptr, nullptr, nullptr);
            return std::static_pointer_cast<DiplomacyPowerButton>(component.shared_from_this());
        };
        parts.LocalButton = local = button(localAngle);
        for (float angle : angles) {
            remote.push_back(button(angle));
            parts.RemoteButtons.push_back(remote.back());
        }
        for (int i = 0; i < markers; ++i) {
            auto object = ui.scene->CreateObject("Marker");
            auto& image = object->AddComponent<Engine::UI::Image>();
            // Kept in marker order, so `images[n]` is what the n-th marker shows.
            images.push_back(std::static_pointer_cast<Engine::UI::Image>(image.shared_from_this()));
            auto& marker = object->AddComponent<UiImplementation::TreatyMarker>(images.back());
            parts.Markers.push_back(
                std::static_pointer_cast<UiImplementation::TreatyMarker>(marker.shared_from_this()));
        }
        window = std::make_shared<DiplomacyWindow>(std::move(parts));
    }
    // Gives -1 for a hidden button. A button that was never assigned a power also reports -1, so
    // the two cases look the same here.
    std::vector<int> RemoteIds() const {
        std::vector<int> ids;
        for (const auto& button : remote) {
            ids.push_back(button->GetGameObject().ActiveSelf() ? button->SuperpowerId() : -1);
        }
        return ids;
    }
    // The angle comes back between -180 and 180 degrees, so 270 reads as -90. Callers add 360 and
    // take the remainder before comparing.
    static float Rotation(const Engine::UI::Image& image) {
        return glm::degrees(glm::eulerAngles(image.GetGameObject().GetTransform().Rotation()).z);
    }

    // Declared first and so destroyed last: the scene is still there while the buttons, images and
    // window are released.
    UiTestScene ui;
    std::shared_ptr<DiplomacyPowerButton> local;
    std::vector<std::shared_ptr<DiplomacyPowerButton>> remote;
    std::vector<std::shared_ptr<Engine::UI::Image>> images;
    std::shared_ptr<DiplomacyWindow> window;
};

// The match's presenter over a window, recorded announcements and hotkeys, and the lines drawn
// on the match's countries.
struct Presented {
    // `window` may be null, for tests that look only at the lines. Unless told otherwise, the
    // shipped list of colours is used.
    Presented(DiplomacyMatch& match, std::shared_ptr<DiplomacyWindow> window,
              UiImplementation::TreatyColors colors =
                  UiImplementation::TreatyColors::Load(AssetsFolder() / "Ui" / "TreatyColors.json"))
        : colorProvider(std::make_shared<UiImplementation::TreatyColorProvider>(colors, Palette().get())) {
        auto parent = ui.scene->CreateObject("Lines");
        // The 8 in the settings is the number of positions in a drawn line, which the line test
        // relies on.
        lines = std::make_shared<Diplomacy::DiplomacyLineRenderer>(
            [weak = std::weak_ptr(parent)]() -> std::shared_ptr<Engine::GameObject> {
                // The parent is captured weakly. After the constructor only the scene keeps it
                // alive, so lines can be created only while `ui` exists.
                auto line = weak.lock()->CreateChild("Line");
                // The two ends have different alpha, 0.5 and 1, so a test can tell whether
                // colouring a line preserves the template's transparency.
                line->AddComponent<Engine::LineRenderer>().SetColorGradient(
                    Engine::Gradient{{{0.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f)}, {1.0f, glm::vec4(1.0f)}}});
                return line;
            },
            std::make_shared<VisualEffects::GlobeEffects::GlobeLineRenderer>(
                match.Get<Globe::IGlobeInfo>(),
                VisualEffects::GlobeEffects::GlobeLineRenderer::Settings{8, 0.1f}),
            match.Get<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>>());
        auto summaryObject = ui.scene->CreateObject("Summary");
        summary = std::static_pointer_cast<UiImplementation::DiplomacySummaryWidget>(
            summaryObject->AddComponent<UiImplementation::DiplomacySummaryWidget>().shared_from_this());
        Diplomacy::WorldDiplomacyReactivePresenter::Services s;
        // Storages come from the running match, so the presenter sees the same pacts, powers and
        // session as the game logic.
        s.Diplomacy = match.Get<Quor::MVRP::Storage::ISingletonStorage<Diplomacy::IWorldDiplomacy>>();
        s.Powers = match.Get<Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>>();
        s.Matches = match.Get<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>();
        s.Announcer = announcer;
        s.Window = std::move(window);
        // Captures `this`, so a Presented must stay where it was constructed for as long as its
        // presenter is in use.
        s.Summary = [this] { return summary.get(); };
        s.Lines = lines;
        s.Colors = colorProvider;
        s.Hotkeys = hotkeys;
        s.Cancel = match.Get<GlobeInput::CancelInputCommand>();
        s.AbortTalks = match.Get<Diplomacy::AbortTalksCommand>();
        // Creates a new command on each call through the match's factory, and the lambda keeps
        // that factory alive.
        s.MakeDiplomacyCommand = [factory = match.Get<Quor::DI::IFactory<Diplomacy::DiplomacyCommand>>()]()
            -> Diplomacy::WorldDiplomacyReactivePresenter::Command { return factory->Create(); };
        presenter = std::make_shared<Diplomacy::WorldDiplomacyReactivePresenter>(std::move(s));
        presenter->Init();
    }
    // The map's operator[] inserts a null entry for an unknown pair, so ask only for groups in
    // which the presenter has registered the key.
    std::shared_ptr<Quor::MVRP::Command::ICommand> Hotkey(Hotkeys::HotkeyGroup group) {
        return hotkeys->commands[{Hotkeys::HotkeyAction::DiplomacyMenu, group}];
    }

    // Has its own scene, apart from that of a SmallWindow. The recorders below are initialised
    // before the constructor's body hands them to the presenter, and the presenter, declared last,
    // is the first member to be destroyed.
    UiTestScene ui;
    std::shared_ptr<Recorded> announcer = std::make_shared<Recorded>();
    std::shared_ptr<RecordedHotkeys> hotkeys = std::make_shared<RecordedHotkeys>();
    std::shared_ptr<UiImplementation::TreatyColorProvider> colorProvider;
    std::shared_ptr<Diplomacy::DiplomacyLineRenderer> lines;
    std::shared_ptr<UiImplementation::DiplomacySummaryWidget> summary;
    std::shared_ptr<Diplomacy::WorldDiplomacyReactivePresenter> presenter;
};

TEST(DiplomacyWindow, PowersTakeTheRemoteButtonsInOrderPastTheLocalPlayerAndSurplusButtonsHide) {
    DiplomacyMatch match(3);
    const auto powers = match.Powers();
    // Three bots and the player.
    ASSERT_EQ(powers.size(), 4u);
    SmallWindow small({0.0f, 30.0f, 60.0f, 90.0f, 120.0f}, 1);
    // Index 2 is the local player, so powers 0, 1 and 3 fill the first three remote buttons and
    // the remaining two of the five are hidden.
    small.window->SetParticipatingPowers(powers, 2);
    EXPECT_EQ(small.RemoteIds(),
              (std::vector<int>{IdOf(*powers[0]), IdOf(*powers[1]), IdOf(*powers[3]), -1, -1}));
    EXPECT_EQ(small.local->SuperpowerId(), IdOf(*powers[2]));

    // As many remote buttons as other powers, the player last: the player still has its button.
    SmallWindow full({0.0f, 30.0f, 60.0f}, 1);
    full.window->SetParticipatingPowers(powers, 3);
    EXPECT_EQ(full.RemoteIds(), (std::vector<int>{IdOf(*powers[0]), IdOf(*powers[1]), IdOf(*powers[2])}));
    EXPECT_EQ(full.local->SuperpowerId(), IdOf(*powers[3]));

    SmallWindow untouched({0.0f, 30.0f}, 1);
    // The valid indices are 0 to 3, so 4 is the first one out of range.
    untouched.window->SetParticipatingPowers(powers, 4);
    EXPECT_EQ(untouched.local->SuperpowerId(), -1) << "a local index past the powers changes nothing";
    EXPECT_EQ(untouched.RemoteIds(), (std::vector<int>{-1, -1}));
}

TEST(DiplomacyWindow, APactsArcRunsTheShortWayBetweenItsMembersAndTheActionButtonFollowsTheLocalPact) {
    DiplomacyMatch match(4);
    const auto powers = match.Powers();
    // Local first; the others at 90, 150, 350 and 20 degrees.
    SmallWindow small({90.0f, 150.0f, 350.0f, 20.0f}, 3);
    // Power 0 takes the local button, so powers 1 to 4 sit at 90, 150, 350 and 20 degrees.
    small.window->SetParticipatingPowers(powers, 0);
    struct Case {
        PowerList members;
        float angle;
        float fill;
    };
    // From 90 to 150 the arc covers 60 degrees and is rotated to its far end, 150. Between 350 and
    // 20 the short way crosses zero: it covers 30 degrees, not 330, and its far end is 20. The
    // fill is the covered share of a full circle.
    const std::vector<Case> cases{{{powers[1], powers[2]}, 150.0f, 60.0f / 360.0f},
                                  {{powers[3], powers[4]}, 20.0f, 30.0f / 360.0f}};
    std::size_t marker = 0;
    for (const auto& c : cases) {
        small.window->SetupTreaty(match.Pact(c.members), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
        // Markers are taken in order, so these two pacts use the first two images and the player's
        // pact below gets the third.
        const auto& image = *small.images[marker++];
        EXPECT_TRUE(image.GetGameObject().ActiveSelf());
        EXPECT_NEAR(std::fmod(SmallWindow::Rotation(image) + 360.0f, 360.0f), c.angle, 1e-3f);
        EXPECT_NEAR(image.FillAmount(), c.fill, 1e-5f);
    }

    small.window->OnSuperpowerSelected(IdOf(*powers[1]), "");
    EXPECT_TRUE(small.window->Widgets().RemoteButtons[0].lock()->GetGameObject().ActiveSelf());
    // Two pacts are shown, but neither has the player as a member.
    EXPECT_EQ(small.window->LocalTreaty(), nullptr);
    const auto local = match.Pact({powers[0], powers[1]});
    small.window->SetupTreaty(local, glm::vec4(1.0f));
    EXPECT_EQ(small.window->LocalTreaty(), local);
    // Removing the pact clears the local one and also releases its marker, without which later
    // pacts would run out of arcs.
    small.window->RemoveTreaty(*local);
    EXPECT_EQ(small.window->LocalTreaty(), nullptr);
    EXPECT_FALSE(small.images[2]->GetGameObject().ActiveSelf()) << "its marker is free again";
}

TEST(DiplomacyWindow, TheShippedWindowNegotiatesWithTheChosenPowerShowsTheTalksAndThenOffersToLeave) {
    DiplomacyMatch match(3);
    const auto powers = match.Powers();
    UiTestScene ui;
    const auto window = ShippedWindow(ui);
    ASSERT_NE(window, nullptr);
    Presented view(match, window);
    const auto& parts = window->Widgets();
    ASSERT_EQ(parts.RemoteButtons.size(), 11u);
    EXPECT_EQ(parts.LocalButton.lock()->SuperpowerId(), IdOf(*view.presenter->LocalPower()));
    std::vector<int> shown;
    for (const auto& weak : parts.RemoteButtons) {
        const auto button = weak.lock();
        shown.push_back(button->GetGameObject().ActiveSelf() ? button->SuperpowerId() : -1);
    }
    // 11 remote buttons less the 3 bots leaves 8 hidden.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), -1), 8);
    // Reads the label anew on each call, because it changes with the selection and with the pacts.
    const auto text = [&parts] { return parts.ActionText.lock()->GetText(); };
    const auto action = parts.ActionButton.lock();
    EXPECT_FALSE(action->Interactable()) << "nothing chosen yet";

    const int bot = IdOf(*powers[1]);
    window->OnSuperpowerSelected(bot, "");
    EXPECT_TRUE(action->Interactable());
    EXPECT_EQ(text(), DiplomacyWindow::NEGOTIATE_TERM);
    // Calls the handler by name; a false result would mean the window did not take the call.
    ASSERT_TRUE(window->Invoke("Negotiate", nullptr));
    ASSERT_EQ(match.World()->TalksInProgress().Count(), 1u);
    EXPECT_FALSE(action->GetGameObject().ActiveSelf()) << "hidden during the talks";
    EXPECT_TRUE(parts.Negotiations.lock()->GetGameObject().ActiveSelf());
    match.Run(5.0f);
    const auto* fill = parts.Negotiations.lock()->GetGameObject().FindChild("NegotiationsProgress");
    // A loose bound: the talks are over within 20 s in all, so at 5 s about a quarter or more
    // should be filled.
    EXPECT_GT(fill->GetComponent<Engine::UI::Image>()->FillAmount(), 0.2f);
    match.Run(15.0f);
    ASSERT_EQ(match.World()->Treaties().Count(), 1u);
    EXPECT_TRUE(action->GetGameObject().ActiveSelf());
    EXPECT_EQ(text(), DiplomacyWindow::LEAVE_PACT_TERM);

    // The player's own button: negotiating with itself is refused for member duplication.
    window->OnSuperpowerSelected(IdOf(*view.presenter->LocalPower()), "");
    EXPECT_EQ(text(), DiplomacyWindow::LEAVE_PACT_TERM) << "the player is a member of its own pact";
    // The label depends on the chosen power and not just on having a pact: power 2 is outside the
    // pact, so it can be negotiated with.
    window->OnSuperpowerSelected(IdOf(*powers[2]), "");
    EXPECT_EQ(text(), DiplomacyWindow::NEGOTIATE_TERM);
    window->OnSuperpowerSelected(bot, "");
    // The same handler leaves the pact when the chosen power is a partner, so "Negotiate" here
    // ends the pact and starts no talks.
    window->Invoke("Negotiate", nullptr);
    EXPECT_EQ(match.World()->Treaties().Count(), 0u) << "left";
    EXPECT_EQ(text(), DiplomacyWindow::NEGOTIATE_TERM);
}

TEST(DiplomacyLines, EveryPairOfMembersIsJoinedCapitalToCapitalInThePactsColour) {
    DiplomacyMatch match(5);
    const auto p = match.Powers();
    // No window is needed, since the lines are drawn by calling the renderer directly.
    Presented view(match, nullptr);
    const std::vector<std::shared_ptr<Diplomacy::ITreaty>> pairs{
        match.Pact({p[0], p[1]}), match.Pact({p[2], p[3]}), match.Pact({p[4], p[5]})};
    for (const auto& pact : pairs) {
        view.lines->DrawTreaty(*pact, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    }
    EXPECT_EQ(view.lines->DrawnCount(), 3u);
    // Four members make 4 * 3 / 2 = 6 pairs, so the count goes from 3 to 9. The pair p[4], p[5] is
    // drawn a second time, because lines belong to a pact and not to a pair.
    const auto four = match.Pact({p[0], p[2], p[4], p[5]});
    view.lines->DrawTreaty(*four, glm::vec4(1.0f));
    EXPECT_EQ(view.lines->DrawnCount(), 9u);

    const auto* line = view.lines->LinesOf(*pairs[0]).at(0);
    ASSERT_EQ(line->PositionCount(), 8);
    // Returns a direction only, since a line may run at a different height from the country. If no
    // capital is found the zero vector is returned, which is a distance of 1 from any unit vector
    // and fails the check.
    const auto capital = [&match](const ISuperpower& power) {
        for (const auto& country :
             match.Get<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>>()->Entities()) {
            if (country->GraphId() == power.StaticData()->CapitalCountry()) {
                return glm::normalize(country->Position());
            }
        }
        return glm::vec3(0.0f);
    };
    EXPECT_NEAR(glm::distance(glm::normalize(line->Positions().front()), capital(*p[0])), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(glm::normalize(line->Positions().back()), capital(*p[1])), 0.0f, 1e-4f);
    const auto& keys = line->ColorGradient().Keys;
    EXPECT_EQ(keys.front().Color, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f)) << "the template's alpha stays";

    for (const auto& pact : pairs) {
        view.lines->RemoveTreaty(*pact);
    }
    // Removing a pact that is already gone must not touch the six lines of the other one.
    view.lines->RemoveTreaty(*pairs[0]);
    EXPECT_EQ(view.lines->DrawnCount(), 6u);
}

// The pool is used from its back: Pact3 is lent first, then Pact2. Loans are tied to the pact, so
// asking again for the same one gives the same colour.
TEST(TreatyColorProvider, LendsThePoolLastListedFirstTakesBackAndGivesThePlayerItsOwn) {
    DiplomacyMatch match(3);
    const auto p = match.Powers();
    UiImplementation::TreatyColors colors;
    colors.Colors = {"Diplomacy.Pact1", "Diplomacy.Pact2", "Diplomacy.Pact3"};
    UiImplementation::TreatyColorProvider provider(colors, Palette().get());
    const auto a = Palette()->GetColor("Diplomacy.Pact1");
    const auto b = Palette()->GetColor("Diplomacy.Pact2");
    const auto c = Palette()->GetColor("Diplomacy.Pact3");
    const auto first = match.Pact({p[0], p[1]});
    const auto second = match.Pact({p[2], p[3]});
    const auto third = match.Pact({p[1], p[3]});
    // The `true` marks the pact as the player's. The later request for the same pact with `false`
    // still gets the last colour in the pool, so nothing was borrowed here.
    EXPECT_EQ(provider.GetColor(*first, true), Palette()->GetColor("Diplomacy.Player"));
    EXPECT_EQ(provider.GetColor(*first, false), c) << "the player colour lent nothing";
    EXPECT_EQ(provider.GetColor(*second, false), b);
    EXPECT_EQ(provider.GetColor(*first, false), c) << "a pact keeps its colour";
    provider.ReturnColor(*first);
    // The second return must be ignored. Were Pact3 put back twice, `third` and `first` would both
    // receive it; instead `third` gets Pact3 and `first` gets the one colour left, Pact1.
    provider.ReturnColor(*first);
    EXPECT_EQ(provider.GetColor(*third, false), c);
    EXPECT_EQ(provider.GetColor(*first, false), a);
}

TEST(TreatyColorProvider, AnEmptyPoolWarnsOnceAndShowsTheNoPactColour) {
    CapturingLog log;
    DiplomacyMatch match(1);
    const auto p = match.Powers();
    // Default colours, so the pool has nothing to lend from the start.
    UiImplementation::TreatyColorProvider provider(UiImplementation::TreatyColors{}, Palette().get());
    const auto pact = match.Pact({p[0], p[1]});
    EXPECT_EQ(provider.GetColor(*pact, false), Palette()->GetColor("Hud.NoTreaty"));
    // The fallback colour is given again, but the warning is not repeated.
    EXPECT_EQ(provider.GetColor(*pact, false), Palette()->GetColor("Hud.NoTreaty"));
    const auto warnings = log.Messages(LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("No treaty colour is left"), std::string::npos) << warnings[0];
    // This pact never borrowed anything, so returning its colour has to pass without another
    // warning.
    provider.ReturnColor(*pact);
    EXPECT_EQ(log.Messages(LogSeverity::Warning).size(), 1u);
}

// The window has a single marker while two pacts are in force. Lack of a marker affects only the
// arc: lines, colours and dots go on without it.
TEST(DiplomacyPresenter, PactsInForceShowOnTheWindowTheGlobeAndTheSummaryWhileMarkersLast) {
    CapturingLog log;
    DiplomacyMatch match(5);
    const auto p = match.Powers();
    SmallWindow small({0.0f, 60.0f, 120.0f, 180.0f, 240.0f}, 1);
    Presented view(match, small.window);
    // {P1, P2} and {P3, P4, P5}, none the player's (the player is the first power).
    match.Forge({p[1], p[2]});
    match.Forge({p[3], p[4], p[5]});
    EXPECT_EQ(log.Messages(LogSeverity::Error),
              std::vector<std::string>{"Impossible to view treaty: failed to obtain TreatyMarker"});
    EXPECT_EQ(view.lines->DrawnCount(), 1u + 3u) << "the lines of the pact without a marker are drawn too";
    // The shipped colours are lent from the end of the list too, so the first pact has Pact6 and
    // the second Pact5.
    const auto c1 = Palette()->GetColor("Diplomacy.Pact6");
    const auto c2 = Palette()->GetColor("Diplomacy.Pact5");
    std::vector<glm::vec4> dots;
    for (const auto* dot : view.summary->Dots()) {
        dots.push_back(dot->Color());
    }
    // Two dots for the first pact, three for the second and one for the player, who has no pact
    // yet: six powers in all.
    EXPECT_EQ(dots, (std::vector<glm::vec4>{c1, c1, c2, c2, c2, Palette()->GetColor("Hud.NoTreaty")}));

    // The player's pact takes the player colour and lends nothing; p1 left its pact with p2.
    match.Forge({p[0], p[1]});
    const auto& pacts = match.World()->Treaties();
    ASSERT_EQ(pacts.Count(), 2u);
    const auto player = Palette()->GetColor("Diplomacy.Player");
    EXPECT_EQ(view.summary->Dots()[3]->Color(), player) << "dots follow the pacts in force, in order";
    EXPECT_EQ(view.lines->LinesOf(*pacts[1]).at(0)->ColorGradient().Keys.back().Color, player);

    // A member leaving a pact of three: the pact of the others keeps its colour.
    match.Get<Diplomacy::IDiplomacyController>()->LeaveTreaty(p[5]);
    ASSERT_EQ(pacts.Count(), 2u);
    EXPECT_EQ(view.summary->Dots()[2]->Color(), c2);
    EXPECT_EQ(view.summary->Dashes()[2]->Color(), c2);
    // One line for each of the two remaining pairs; the three lines of the old pact are gone.
    EXPECT_EQ(view.lines->DrawnCount(), 2u);
}

TEST(DiplomacyPresenter, TheDiplomacyKeyInTheWindowEndsThePlayersTalksAndACompletedPactIsAnnouncedFirst) {
    DiplomacyMatch match(2);
    const auto powers = match.Powers();
    SmallWindow small({0.0f, 90.0f, 180.0f}, 3);
    Presented view(match, small.window);
    const auto player = view.presenter->LocalPower();
    ASSERT_NE(player, nullptr);
    const int bot = IdOf(*powers[1]);
    const auto controller = match.Get<Game::Session::IGameSessionController>();

    // The same key has two commands: the one in the Game group opens the diplomacy state, and the
    // one in the Diplomacy group closes it.
    view.Hotkey(Hotkeys::HotkeyGroup::Game)->Execute();
    ASSERT_EQ(controller->CurrentState()->Type(), Game::State::GameSessionStateType::Diplomacy);
    small.window->OnSuperpowerSelected(bot, "");
    small.window->Negotiate();
    ASSERT_EQ(match.World()->TalksInProgress().Count(), 1u);
    match.Run(2.0f);
    // Pressed 2 s into the talks, well before they could finish, so the result must be Cancelled,
    // with the id of the power that was asked.
    view.Hotkey(Hotkeys::HotkeyGroup::Diplomacy)->Execute();
    EXPECT_EQ(controller->CurrentState()->Type(), Game::State::GameSessionStateType::Idle);
    EXPECT_EQ(match.World()->TalksInProgress().Count(), 0u);
    EXPECT_EQ(
        view.announcer->posted,
        (std::vector<DiplomacyAnnouncementData>{DiplomacyAnnouncementData{TalksResult::Cancelled, bot}}));

    // Talks run to their end: Completed, then the pact with its line.
    view.announcer->posted.clear();
    // Started by the player's command with the state back at Idle, so the presenter reports talks
    // even when they were not begun from the window.
    player->NegotiateCommand()->Execute(bot);
    match.Run(20.0f);
    ASSERT_EQ(match.World()->Treaties().Count(), 1u);
    EXPECT_EQ(
        view.announcer->posted,
        (std::vector<DiplomacyAnnouncementData>{DiplomacyAnnouncementData{TalksResult::Completed, bot}}));
    EXPECT_EQ(small.window->LocalTreaty(), match.World()->Treaties()[0]);
    EXPECT_EQ(view.lines->DrawnCount(), 1u);

    // Asking the third power from inside the pact: its talks' Completed (the left pact's Cancelled
    // is the controller's), and the pact of three joined by three lines.
    view.announcer->posted.clear();
    const int third = IdOf(*powers[2]);
    player->NegotiateCommand()->Execute(third);
    ASSERT_EQ(match.World()->TalksInProgress().Count(), 1u);
    match.Run(20.0f);
    EXPECT_EQ(
        view.announcer->posted,
        (std::vector<DiplomacyAnnouncementData>{DiplomacyAnnouncementData{TalksResult::Completed, third}}));
    // Three pairs give three lines. A fourth would mean that the line of the earlier pact of two
    // had been left behind.
    EXPECT_EQ(view.lines->DrawnCount(), 3u);
}

// The first match saves a dead power, and the second shows that the presenter reads such state
// when it starts and does not depend on seeing the power die.
TEST(DiplomacyPresenter, AContinuedMatchFindsThePlayerByIdAndShowsAFallenPowerKilledAtOnce) {
    std::string saved;
    int fallen = -1;
    {
        DiplomacyMatch match(3);
        const auto powers = match.Powers();
        fallen = IdOf(*powers[2]);
        powers[2]->SetIsAlive(false);
        // The request is resolved from the root container, not from the scene's, and the save is
        // read back straight afterwards.
        match.world.root->Resolve<Serialization::SerializationRequest>()->Notify();
        saved = match.world.gameSave->Read().Base64GameData.value_or("");
    }
    ASSERT_FALSE(saved.empty());
    // The 3 has no effect here, because a description is supplied.
    DiplomacyMatch continued(3, ContinueDescription(saved));
    SmallWindow small({0.0f, 90.0f, 180.0f}, 2);
    Presented view(continued, small.window);
    auto match =
        continued.Get<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()->Value();
    const auto atIndex = match->Players()[static_cast<std::size_t>(match->LocalPlayerIndex())]->Superpower();
    EXPECT_EQ(view.presenter->LocalPower(), atIndex);
    EXPECT_EQ(small.local->SuperpowerId(),
              *Game::Session::GameSessionExtensions::GetPlayerSuperpowerId(*match));
    // Stays false if no button carries the fallen id, so the check also fails when the power is
    // missing from the window.
    bool killed = false;
    for (const auto& button : small.remote) {
        if (button->SuperpowerId() == fallen) {
            killed = !button->GetGameObject().GetComponent<Engine::UI::Button>()->Interactable();
        }
    }
    EXPECT_TRUE(killed);
    EXPECT_EQ(view.summary->Dots().back()->Color(), Palette()->GetColor("Hud.Dead"));

    // Who is local is the players' order, not the superpowers': with the players listed the other
    // way round the local player is still the same power.
    const auto local = view.presenter->LocalPower();
    // The move and the new index belong together: the player goes from place 0 to 1, and the index
    // follows. The order of the superpowers is untouched, so using the player index on that list
    // would pick the wrong power.
    match->Players().Move(0, 1);
    match->SetLocalPlayerIndex(1);
    // A second window and presenter are built on the same match, so the local player is looked up
    // afresh in the new order.
    SmallWindow other({0.0f, 90.0f, 180.0f}, 2);
    Presented reordered(continued, other.window);
    EXPECT_EQ(other.local->SuperpowerId(), IdOf(*local));
    EXPECT_EQ(reordered.presenter->LocalPower(), local);
}

}  // namespace
}  // namespace Quorvel::Testing
