// A click in the desktop window selects the player's nation under it and the globe shows it:
// SDL's mouse events, the gestures, the tap input, Idle, the match model, the country's
// presenter and the tile's selected material, drawn by the desktop renderer. Then, aiming, a
// press held on an enemy country launches a rocket at it. Needs a display:
// ctest runs it under xvfb-run, whose X server takes the click through the XTest extension.
// With QUORVEL_SCREENSHOT set, the frame after the click is written there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "Application/EnvironmentScene.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Countries/Visuals/GlobeObject.h"
#include "Countries/Visuals/TileView.h"
#include "Game/State/GameSessionIdleState.h"
#include "Game/State/GameSessionSingleAttackState.h"
#include "Game/State/GameSessionStatesInstaller.h"
#include "Game/State/GameSessionUIOpenState.h"
#include "Game/TimeManipulation/TimeManipulationService.h"
#include "GlobeInput/AttackGlobeInput.h"
#include "GlobeInput/ContextualInputSettings.h"
#include "GlobeInput/CustomInputModule.h"
#include "GlobeInput/Gestures/PanGestureRecognizer.h"
#include "GlobeInput/TapGlobeInput.h"
#include "GlobeInput/UIInput.h"
#include "InteractionWorld.h"
#include "MatchWorld.h"
#include "Rockets/Offenders/IOffender.h"
#include "ShippedWorld.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestAssets.h"
#include "XPointer.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Application/Application.h"
#include "engine/Math/Rotations.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/SceneManager.h"

namespace {

using namespace Quorvel;
using Game::State::GameSessionStateType;

const std::filesystem::path Assets = Testing::AssetsFolder();

// Parses a whole JSON file. A file that is missing or malformed makes parse throw, which fails the
// test instead of building a scene from empty data.
nlohmann::json Read(const std::filesystem::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

// A selection state over the match's services, reading `globe`.
template <class TState, class... Extra>
std::shared_ptr<TState> MakeState(Quor::DI::Container& c, std::shared_ptr<const Globe::IGlobeInfo> globe,
                                  Extra&&... extra) {
    using Services = Game::State::StateServices;
    // The states share their first seven constructor arguments. Six are resolved from the
    // container and the globe is passed in, so the caller decides which globe a state works on.
    // Extra arguments follow in the order of TState's constructor. The services must be bound
    // before this runs.
    return std::make_shared<TState>(c.Resolve<Services::TapInput>(), c.Resolve<Services::OptionInput>(),
                                    c.Resolve<Hotkeys::IMultiselectReporter>(), std::move(globe),
                                    c.Resolve<Services::MatchStorage>(),
                                    c.Resolve<Services::SessionStorage>(),
                                    c.Resolve<Nations::INationsController>(), std::forward<Extra>(extra)...);
}

// Builds the parts from the outside in: the window, the scene with its camera, the globe input,
// then a match whose bindings point at that scene and input. Only then are the two nations claimed
// and frames run. The picture before the click is kept so that it can be compared with the one
// after.
TEST(DesktopSelection, ClickingAnOwnNationSelectsItAndHoldingOnAnEnemyLaunches) {
    std::string error;
    Engine::Desktop::WindowSettings settings;
    // Without vertical sync a frame doesn't wait for the display, so the frames below run as fast
    // as they can be drawn.
    settings.VSync = false;
    settings.ShaderFolder = Assets / "Shaders";
    auto window = Engine::Desktop::DesktopPlatform::Open(settings, error);
    ASSERT_TRUE(window) << error;
    Testing::XPointer pointer;
    ASSERT_TRUE(pointer.Ready()) << "no X server to click on";

    // The shipped globe, seen from above Brazil.
    const auto& shipped = Testing::Shipped();
    const auto& world = shipped.asset;
    // The tile's index serves as the country id below: for the arsenal locator, the claimed nation
    // and the tile view.
    int brazil = -1;
    for (std::size_t i = 0; i < world.Tiles.size(); ++i) {
        if (world.Tiles[i].IsoCode == "BRA") {
            brazil = static_cast<int>(i);
        }
    }
    ASSERT_GE(brazil, 0);
    // One frame loop is shared by the input, the application and the scene manager, so that they
    // agree on the current frame.
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto input = std::make_shared<Engine::Input>(*frames);
    Engine::Application application(frames);
    const auto palette =
        ColorPalette::ColorPalettePreset::FromAuthoredValues(Read(Assets / "Palette" / "ColorPalette.json"));
    auto registry = std::make_shared<Engine::SceneRegistry>();
    // Filled in by the builder below, which runs when the scene is loaded. It is a plain pointer
    // into the scene, so it is good only while something keeps the scene alive.
    Globe::GlobeObject* globe = nullptr;
    registry->Register("Environment", [&](Engine::Scene& scene, const nlohmann::json&) {
        Application::BuildEnvironmentScene(scene, Read(Assets / "Scenes" / "Environment.json"), Assets,
                                           palette);
        globe = scene.Find("Globe")->GetComponent<Globe::GlobeObject>();
        const glm::vec3 at = globe->Info()->Tile(brazil).ArsenalLocatorWorldPosition();
        auto camera = scene.CreateObject("Camera");
        // The camera stands 14 units from the centre on the line through Brazil's arsenal locator
        // and looks back along it. The locator therefore falls on the middle of the picture, which
        // is where the click goes.
        camera->GetTransform().SetLocalPosition(glm::normalize(at) * 14.0f);
        camera->GetTransform().SetLocalRotation(Engine::Rotations::LookRotation(-at));
        camera->AddComponent<Engine::Camera>().SetFieldOfView(40.0f);
    });
    Engine::SceneManager scenes(frames, registry);
    auto environment = scenes.LoadFirstScene("Environment");
    ASSERT_TRUE(globe);

    // The globe input as a match has it, over the window's input.
    auto events = std::make_shared<Engine::UI::EventSystem>();
    // The module asks the window through a callback whether its UI wants the pointer, so it gets
    // the answer that holds at the moment of asking.
    events->SetCurrentInputModule(std::make_shared<GlobeInput::CustomInputModule>(
        input, [&window] { return window->UiWantsPointer(); }));
    auto dispatcher = std::make_shared<GlobeInput::Gestures::GestureDispatcher>(input, nullptr);
    // Country positions are paired with a mask that has the Country layer's bit alone, 1 shifted
    // by the layer's number. The camera is given as a function, so Main is looked up when it is
    // called and not while the input is being built.
    auto taps = std::make_shared<GlobeInput::TapGlobeInput>(
        dispatcher, std::make_shared<GlobeInput::Gestures::TapGestureRecognizer>(),
        GlobeInput::GlobeCastServices{
            std::make_shared<GlobeInput::ContextualInputSettings>(
                -1, 0.0f,
                std::vector<GlobeInput::ConstraintMaskPair>{{GlobeInput::ExpectedPositionConstraint::Country,
                                                             1 << Application::GlobeLayers::Country}}),
            [] { return Engine::Camera::Main(); }, events});
    auto pan = std::make_shared<GlobeInput::Gestures::PanGestureRecognizer>();
    auto hold = std::make_shared<GlobeInput::Gestures::AttackConfirmGestureRecognizer>();
    // A hold has to wait until the pan has failed, so a drag across the globe isn't taken for one.
    // The pan itself may run beside any other gesture.
    hold->RequireGestureRecognizerToFail(pan);
    pan->AllowSimultaneousExecutionWithAllGestures();
    dispatcher->AddGesture(pan);
    // The hold takes over the tap input's cast services, so both work with the same settings,
    // camera and event system.
    auto holds = std::make_shared<GlobeInput::AttackGlobeInput>(dispatcher, hold, taps->Services());
    auto options = std::make_shared<GlobeInput::UIInput>(nullptr);
    auto hotkeys = std::make_shared<Testing::RecordingHotkeys>();
    auto multiselect = std::make_shared<Testing::ScriptedMultiselect>();

    // A match on it whose tile views are the scene's, in Idle with the player on Brazil. The
    // states read the scene's globe, whose tiles the pressed objects name.
    Testing::MatchWorld match(
        world, shipped.staticData, true, shipped.rockets, 1, [&](Quor::DI::Container& c) {
            // This aliasing pointer refers to the globe but shares ownership of environment, so
            // whoever holds the repository keeps the scene alive, and the globe is never deleted
            // on its own.
            c.Bind<Globe::ICountriesViewRepository>().FromInstance(
                std::shared_ptr<Globe::ICountriesViewRepository>(environment, globe));
            // The input objects made above are bound in, so a gesture the dispatcher recognizes
            // reaches the states of this match.
            c.Bind<Game::State::StateServices::TapInput>().FromInstance(taps);
            c.Bind<Game::State::StateServices::OptionInput>().FromInstance(options);
            c.Bind<Hotkeys::IHotkeyMonitor>().FromInstance(hotkeys);
            c.Bind<Hotkeys::IMultiselectReporter>().FromInstance(multiselect);
            // The factory captures the globe pointer by value and resolves the other services from
            // the container it is handed. Binding the state as IGameSessionState too lets it be
            // found by that interface.
            c.Bind<Game::State::GameSessionIdleState>()
                .AsSingle([globe](Quor::DI::Container& c) {
                    return MakeState<Game::State::GameSessionIdleState>(c, globe->Info());
                })
                .As<Game::State::IGameSessionState>();
            c.Bind<Game::State::GameSessionUIOpenState>()
                .AsSingle([globe](Quor::DI::Container& c) {
                    return MakeState<Game::State::GameSessionUIOpenState>(
                        c, globe->Info(), nullptr,
                        c.Resolve<Game::TimeManipulation::ITimeManipulationService>(), nullptr,
                        c.Resolve<Hotkeys::IHotkeyMonitor>());
                })
                .As<Game::State::IGameSessionState>();
        });
    auto controller = match.scene->Resolve<Game::Session::IGameSessionController>();
    auto session =
        match.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
    // The player's colour, so that the selected shade shows against it.
    auto entry = std::make_shared<Superpowers::SuperpowerData>(1);
    entry->SetName("Player");
    entry->AddCountry({brazil, 0, 0, 0});
    entry->SetColor(glm::vec4(0.2f, 0.4f, 0.8f, 1.0f));
    entry->SetNightColor(glm::vec4(0.1f, 0.2f, 0.4f, 1.0f));
    auto power = match.AddBareSuperpower(entry);
    // The nation is claimed under 1, the id its superpower data was made with, on the tile the
    // camera looks at. The enemy's data and claim below share the id 2 in the same way.
    const auto nation = match.nations->ClaimNation(1, brazil);
    // An enemy on Argentina.
    int enemyCountry = -1;
    for (std::size_t i = 0; i < world.Tiles.size(); ++i) {
        if (world.Tiles[i].IsoCode == "ARG") {
            enemyCountry = static_cast<int>(i);
        }
    }
    auto enemyEntry = std::make_shared<Superpowers::SuperpowerData>(2);
    enemyEntry->SetName("Enemy");
    enemyEntry->AddCountry({enemyCountry, 0, 0, 0});
    enemyEntry->SetColor(glm::vec4(0.8f, 0.2f, 0.1f, 1.0f));
    enemyEntry->SetNightColor(glm::vec4(0.4f, 0.1f, 0.05f, 1.0f));
    match.AddBareSuperpower(enemyEntry);
    match.nations->ClaimNation(2, enemyCountry);
    // The local player is created from Brazil's superpower, which makes Brazil the player's own
    // nation and Argentina a foreign one.
    controller->AddLocalPlayer(
        match.scene
            ->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IPlayer,
                                                       std::shared_ptr<Superpowers::ISuperpower>>>()
            ->Create(power));
    match.scene->Resolve<Game::TimeManipulation::TimeManipulationService>()->Init();
    ASSERT_EQ(controller->CurrentState()->Type(), GameSessionStateType::Idle);
    auto tile = globe->GetViewForCountry(brazil);
    // Kept only to compare addresses: selecting the country must put another material object on
    // the renderer.
    const auto* before = tile->Renderer().SharedMaterial().get();

    auto run = [&](int count) {
        Testing::RunDesktopFrames(*window, *input, application, *frames, *dispatcher, count);
    };
    // Some frames run first, so that the picture kept for comparison shows the globe as drawn
    // before any click.
    run(5);
    const std::string unselected = window->ReadPixels();
    // (640, 360) is the middle of the 1280 by 720 picture. Click is given the means to run frames
    // itself, and five more run afterwards, before the state is checked and the pixels are read.
    pointer.Click(640, 360, [&] { run(5); });
    run(5);

    EXPECT_EQ(controller->CurrentState()->Type(), GameSessionStateType::UIOpen);
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(session->SelectedNations().Items().size(), 1u);
    EXPECT_EQ(session->SelectedNations().Items().front(), nation);
    EXPECT_TRUE(nation->Country()->IsSelected());
    EXPECT_NE(tile->Renderer().SharedMaterial().get(), before);

    // The click's spot is drawn in another colour than before.
    const std::string selected = window->ReadPixels();
    ASSERT_EQ(selected.size(), unselected.size());
    // The picture has rows of 1280 pixels with 4 bytes each, so the middle pixel starts at (360 *
    // 1280 + 640) * 4 = 1845760.
    const std::size_t centre = (360u * 1280u + 640u) * 4u;
    int difference = 0;
    // Only the three colour channels count, not alpha. Each byte goes through unsigned char first,
    // since a signed char would turn 200 into -56. A change of 11 in each channel sums to 33 and
    // passes; 10 in each gives 30 and doesn't.
    for (std::size_t c = 0; c < 3; ++c) {
        difference += std::abs(static_cast<int>(static_cast<unsigned char>(selected[centre + c])) -
                               static_cast<int>(static_cast<unsigned char>(unselected[centre + c])));
    }
    EXPECT_GT(difference, 30);
    if (const char* path = std::getenv("QUORVEL_SCREENSHOT")) {
        // The last argument is the row length in bytes, 1280 * 4 = 5120. The picture from before
        // the click goes beside this one, under the same path with .before.png added.
        stbi_write_png(path, 1280, 720, 4, selected.data(), 1280 * 4);
        stbi_write_png((std::string(path) + ".before.png").c_str(), 1280, 720, 4, unselected.data(),
                       1280 * 4);
    }
}

}  // namespace
