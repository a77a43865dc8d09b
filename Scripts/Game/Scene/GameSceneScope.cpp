/*
 * Builds and tears down one match for the game scene. The builder reads the content folder on its
 * first run and puts a scope component on a new scene object. When that component wakes, it makes
 * a child container of the application scope, picks the globe to play on, installs the match into
 * the container, starts it and builds the camera rig from the services it resolves. An exception
 * during those steps is logged and leaves no container; destroying the component disposes the
 * container.
 */
#include "Game/Scene/GameSceneScope.h"

#include <exception>
#include <fstream>
#include <string>

#include "Application/BootstrapScope.h"
#include "Application/EnvironmentScene.h"
#include "Countries/Visuals/GlobeObject.h"
#include "Game/Scene/GameSceneInstaller.h"
#include "Globe/WorldAssetFormat.h"
#include "GlobeInput/GlobeCameraInputs.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "PersistentData/IOptionsContainer.h"
#include "QuorCamera/CameraInitialPositionSetter.h"
#include "QuorCamera/GameCameraController.h"
#include "Rockets/View/Weapons/RocketViewsInstaller.h"
#include "SceneSystem/Scenes.h"
#include "UiImplementation/RadialUi/RadialUiInstaller.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/Update/LateUpdateManager.h"

namespace Quorvel::Game {

using Utilities::Logging::QuorLog;

namespace {

// The globe object the environment scene shows, if it shows one.
std::shared_ptr<Globe::GlobeObject> ShownGlobe(const Engine::SceneManager& scenes) {
    // Gives null when the scene is not found, has no "Globe" object, or that object carries no
    // globe component. The cast works on the component's own shared pointer, so the caller shares
    // ownership of the globe.
    auto environment = scenes.GetSceneByName(std::string(SceneSystem::Scenes::ENVIRONMENT));
    auto* object = environment ? environment->Find("Globe") : nullptr;
    if (object) {
        for (const auto& component : object->Components()) {
            if (auto globe = std::dynamic_pointer_cast<Globe::GlobeObject>(component)) {
                return globe;
            }
        }
    }
    return nullptr;
}

// The colour palette's authored values; unreadable, logged, and the palette's defaults.
ColorPalette::ColorPalettePreset ReadPalette(const std::filesystem::path& file) {
    // With exceptions switched off, unreadable text gives a discarded value instead of a throw.
    // Valid JSON that is no object, such as [1, 2], is refused too.
    std::ifstream in(file);
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!in || values.is_discarded() || !values.is_object()) {
        QuorLog::Error("The colour palette " + file.string() + " could not be read; the match uses defaults");
        values = nlohmann::json::object();
    }
    return ColorPalette::ColorPalettePreset::FromAuthoredValues(values);
}

}  // namespace

MatchGlobe GameSceneScope::GlobeOfTheMatch(const Engine::SceneManager& scenes,
                                           const Globe::WorldAsset& world) {
    MatchGlobe globe{nullptr, world.CreateDamagePointMesh(), world.CreateCitiesData(), nullptr, nullptr};
    // The match plays on the shown tiles, so what a press hits is a tile of the match's globe.
    // Its damage points and cities are its own: a match changes them.
    auto shown = ShownGlobe(scenes);
    // The tile counts decide: 600 tiles shown against 600 in `world` reuses the shown globe, 600
    // against 642 does not.
    if (shown && shown->Info()->Tiles().size() == world.Tiles.size()) {
        globe.Info = shown->Info();
        globe.TileViews = shown;
        globe.CityViews = shown;
        return globe;
    }
    if (shown) {
        QuorLog::Error("The globe on screen is not the match's; the match is not shown on it");
    }
    // Also reached when no globe is on screen at all, in which case nothing is logged.
    globe.Info = world.CreateGlobeInfo();
    return globe;
}

void GameSceneScope::Awake() {
    auto scenes = scenes_.lock();
    auto root = scenes ? Application::BootstrapScope::Find(*scenes) : nullptr;
    if (!root || !content_->World) {
        QuorLog::Error(root ? "The globe of the match could not be read; no match is set up"
                            : "The game scene found no application scope; no match is set up");
        return;
    }
    // Stored before the try block, so the handler can dispose whatever was already bound when a
    // later step throws.
    container_ = root->CreateChild(std::string(SceneSystem::Scenes::GAME));
    try {
        const auto aim = Rockets::View::RocketViewsInstaller::AimMarkers(GetGameObject().weak_from_this());
        // The null argument leaves the weapon tables to the bound data repository; without a
        // window the overlay test is an empty function.
        GameSceneInstaller installer(
            GlobeOfTheMatch(*scenes, *content_->World), content_->AssetsPath, nullptr,
            window_ ? window_->OverUi : GlobeInput::CustomInputModule::OverlayTest{},
            GlobeInput::InputInstaller::MarkerTemplates{aim.Attack, aim.Dravel, aim.OutOfRange});
        installer.SetImpactMarkersParent(GetGameObject().weak_from_this());
        container_->Install(installer);
        // The ring opens over the selected nation; it grows with the camera's distance.
        const float radius = content_->World->Radius;
        // Both bounds are distances from the globe's centre, so the radius is added to each
        // height: radius 100 with heights 20 and 80 gives 120 and 180.
        container_->Install(UiImplementation::RadialUi::RadialUiInstaller(
            content_->AssetsPath, GetGameObject().shared_from_this(),
            std::make_shared<ColorPalette::ColorPalettePreset>(content_->Palette),
            glm::vec2(radius + content_->Camera.GameCamera.MinHeight,
                      radius + content_->Camera.GameCamera.MaxHeight)));
        // The match's weapons, their effects and the aim markers show under the scene's own object.
        container_->Install(Rockets::View::RocketViewsInstaller(GetGameObject().weak_from_this(),
                                                                Application::GlobeLayers::Rocket));
        // Start follows all the installs, so the match's set-up finds the UI and rocket bindings
        // in place. The camera comes last because it resolves services of the started match.
        container_->Start();
        BuildCamera(*container_);
    } catch (...) {
        QuorLog::Error("Failed to build the match: " +
                       Utilities::Logging::ExceptionText(std::current_exception()));
        // Leaves the same state as a match that was never made, so OnDestroy has nothing left to
        // end.
        container_->Dispose();
        container_.reset();
    }
}

void GameSceneScope::BuildCamera(Quor::DI::Container& match) {
    auto rotation = match.Resolve<GlobeInput::GestureRotationInput>();
    // Held as the interface rather than the pinch input's own type, so the merged input can take
    // its place below.
    std::shared_ptr<GlobeInput::IObservableInput<float>> zoom = match.Resolve<GlobeInput::GestureZoomInput>();
    if (window_) {
        zoom = std::make_shared<GlobeInput::MergedZoomInput>(
            zoom, std::make_shared<GlobeInput::StandaloneZoomInput>(
                      match.Resolve<Engine::Input>(), match.Resolve<Quor::QuorTime::Update::ILoopManager>()));
    }
    // The lambda captures by reference, `rotation`, `zoom` and `match` among them, so it has to
    // run before this method returns.
    auto camera = Application::BuildCameraRig(
        *GetGameObject().GetScene(), authored_, content_->Palette,
        [&](std::shared_ptr<QuorCamera::CameraData> data) {
            // Touches move by pixels; the wheel by whole notches.
            auto controller = std::make_shared<QuorCamera::GameCameraController>(
                content_->Camera.GameCamera, window_ ? content_->Camera.Desktop : content_->Camera.Mobile);
            QuorCamera::GameCameraController::Collaborators with;
            with.Camera = std::move(data);
            with.Routines = match.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
            with.Frames = match.Resolve<Engine::FrameLoop>();
            with.LoopManager = match.Resolve<Quor::QuorTime::Update::LateUpdateManager>();
            with.RotationInput = rotation;
            with.ZoomInput = zoom;
            // Hotkeys and options are looked up with TryResolve, as the camera can do without
            // them, unlike the services resolved above.
            with.Hotkeys = match.TryResolve<Hotkeys::IHotkeyMonitor>();
            with.Options = match.TryResolve<PersistentData::IOptionsContainer>();
            with.GlobeRadius = match.Resolve<Globe::IGlobeInfo>()->Radius();
            controller->Init(std::move(with));
            return controller;
        });
    auto start = std::make_shared<QuorCamera::CameraInitialPositionSetter>();
    // Init comes before AddComponent, so the setter already has its camera, session storage and
    // rotation input when it joins the object.
    start->Init(camera, match.Resolve<Quor::MVRP::Storage::ISingletonStorage<Session::ISession>>(), rotation);
    camera->GetGameObject().AddComponent(start);
}

void GameSceneScope::OnDestroy() {
    // Null when Awake gave up early or failed to build the match.
    if (container_) {
        container_->Dispose();
        container_.reset();
    }
}

Engine::SceneRegistry::Builder GameSceneScope::Builder(std::weak_ptr<Engine::SceneManager> scenes,
                                                       std::filesystem::path assetsPath,
                                                       std::optional<MatchWindow> window) {
    // A shared slot outside the lambda: copies of the builder point to the same one, so the
    // content is read once however often the builder is copied or run.
    auto content = std::make_shared<std::shared_ptr<const MatchContent>>();
    return [scenes, path = std::move(assetsPath), content, window = std::move(window)](
               Engine::Scene& scene, const nlohmann::json& authored) {
        if (!*content) {
            auto read = std::make_shared<MatchContent>();
            read->AssetsPath = path;
            // A world that fails to load stays null and the slot is filled all the same, so later
            // matches do not try the file again.
            if (auto loaded = Globe::WorldAssetFormat::Load(path / "Globe" / "world.qvw")) {
                read->World = std::make_shared<const Globe::WorldAsset>(std::move(*loaded));
            }
            read->Palette = ReadPalette(path / "Palette" / "ColorPalette.json");
            read->Camera = QuorCamera::CameraSettingsAsset::Load(path);
            *content = std::move(read);
        }
        scene.CreateObject(std::string(SceneSystem::Scenes::GAME))
            ->AddComponent<GameSceneScope>(scenes, *content, authored, window);
    };
}

}  // namespace Quorvel::Game
