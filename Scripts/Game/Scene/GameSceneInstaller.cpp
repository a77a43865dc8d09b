/*
 * Fills the container of one match and supplies the ring markers that replay impacts behind the
 * ending window. InstallBindings runs the feature installers in a fixed order, then binds the
 * serializer, the match set-up, the scene flow and the window set-up through factories that
 * resolve their services only when the container builds them. A factory may therefore ask for
 * something bound further down, while the order of the Install and Bind calls still matters for
 * saved type indices and initialization. Session, match and similar models travel as singleton
 * storages rather than as values, so a service can be built before its model exists.
 */
#include "Game/Scene/GameSceneInstaller.h"

#include <algorithm>
#include <utility>

#include "Achievements/Conquest/ConquerAchievementReporter.h"
#include "Audio/Gameplay/GameplayAudioInstaller.h"
#include "Bots/BotsController.h"
#include "Bots/BotsInstaller.h"
#include "Diplomacy/DiplomacyInstaller.h"
#include "Diplomacy/View/DiplomacyViewInstaller.h"
#if QUORVEL_DEVELOPER_TOOLS
#include "Development/DevelopmentToolsInstaller.h"
#endif
#include "Game/Ending/GameEndingImpactsPresenter.h"
#include "Game/MatchKinds/MatchKindsInstaller.h"
#include "Game/Pause/GameplayPauseController.h"
#include "Game/PlayTime/PlayTimeKind.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameWindowSetup.h"
#include "Game/Scene/GameplaySceneManager.h"
#include "Game/Scene/LoadedMatchCheck.h"
#include "Game/Scene/MatchResearchSelection.h"
#include "Game/State/GameSessionStatesInstaller.h"
#include "GlobeInput/InputInstaller.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "PersistentData/PersistentGameSave.h"
#include "QuorCamera/AuthoredValues.h"
#include "Rockets/Defenders/DefensiveRocketsInstaller.h"
#include "Rockets/ImminentImpactInstaller.h"
#include "Rockets/Offenders/OffendersHitHistoryKind.h"
#include "Rockets/RocketsInstaller.h"
#include "Superweapons/NationFire/NationFireInstaller.h"
#include "Superweapons/SuperweaponsInstaller.h"
#include "UiImplementation/Announcements/AnnouncementsInstaller.h"
#include "UiImplementation/GameWidgetsInstaller.h"
#include "VisualEffects/GlobeEffects/GlobeEffectsInstaller.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/Material.h"
#include "persistent-data/IPersistentDataAccess.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Quorvel::Game {

namespace {

using Quor::DI::Container;
// Names the storage interface itself, as Resolve takes it. LoadedMatchCheck has an alias of the
// same name that is already a shared_ptr, so the two are not interchangeable.
template <class T>
using Singleton = Quor::MVRP::Storage::ISingletonStorage<T>;
using GameSaveAccess = Quorvel::PersistentData::IPersistentDataAccess<PersistentData::PersistentGameSave>;

// Seconds between two replayed impacts behind the ending window.
constexpr float IMPACT_REPLAY_INTERVAL = 0.15f;

// A ring on the globe's surface around an impact, as wide as its area.
std::vector<glm::vec3> ImpactRing(const Rockets::Offenders::HitHistoryEntry& impact, float globeRadius) {
    constexpr int POINTS = 24;
    // The unit direction from the globe's centre to the impact. An impact at the origin has no
    // direction, and normalizing it would give NaN, so it falls back to the Y axis.
    const glm::vec3 up = glm::length(impact.Point) > 0.0f ? glm::normalize(impact.Point) : glm::vec3(0, 1, 0);
    // The helper axis must not be parallel to `up`, or the cross product would be zero and could
    // not be normalized. Y serves until |up.y| reaches 0.9, then X: for up = (0,1,0) the result is
    // (0,0,-1).
    const glm::vec3 side =
        glm::normalize(glm::cross(up, std::abs(up.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
    // Already of unit length, because `up` and `side` are perpendicular unit vectors. For up =
    // (0,1,0) it is (-1,0,0).
    const glm::vec3 other = glm::cross(up, side);
    // The impact's radius is used as an angle in radians at the globe's centre, not as a distance:
    // 0.1 on a globe of radius 5 gives a ring about 0.5 from its middle along the surface. The
    // floor of 0.01 keeps a zero radius from collapsing the ring into a point.
    const float angle = std::max(impact.Radius, 0.01f);
    std::vector<glm::vec3> ring;
    for (int i = 0; i < POINTS; ++i) {
        // Steps of 15 degrees: i = 6 gives a quarter turn, and the last point, i = 23, lies at 345
        // degrees. The first point is not repeated, so the renderer has to close the loop.
        const float around = 6.2831853f * static_cast<float>(i) / POINTS;
        const glm::vec3 direction =
            std::cos(angle) * up + std::sin(angle) * (std::cos(around) * side + std::sin(around) * other);
        // `direction` has length 1, so each point lies 0.4 percent above the surface (5.02 on a
        // globe of radius 5) instead of in it, where the globe could hide the line.
        ring.push_back(direction * globeRadius * 1.004f);
    }
    return ring;
}

}  // namespace

// Only stores its arguments; nothing is bound until InstallBindings. The parent of the markers is
// not among them: SetImpactMarkersParent must be called before InstallBindings, which copies the
// weak pointer into the bindings it makes.
GameSceneInstaller::GameSceneInstaller(MatchGlobe globe, std::filesystem::path assetsFolder,
                                       std::shared_ptr<Rockets::RocketsRepository> rockets,
                                       GlobeInput::CustomInputModule::OverlayTest overlay,
                                       GlobeInput::InputInstaller::MarkerTemplates markers)
    : globe_(std::move(globe)),
      assetsFolder_(std::move(assetsFolder)),
      rockets_(std::move(rockets)),
      overlay_(std::move(overlay)),
      markers_(std::move(markers)) {}

Audio::GameplayAudioSettings GameSceneInstaller::ReadAudioSettings(const std::filesystem::path& file) {
    const auto values = QuorCamera::AuthoredValues::Read(file);
    Audio::GameplayAudioSettings settings;
    // Each braced pair is the accepted range, and the 0.0f before it is the fallback value.
    settings.gameStartDelay = values.Number("gameStartDelay", 0.0f, {0.0f, 60.0f});
    settings.maxDramaDuration = values.Number("maxDramaDuration", 0.0f, {0.0f, 600.0f});
    // The number is read as a float and the cast drops its fraction, so 7.9 counts as 7. The upper
    // bound of 1000 keeps the conversion well inside an int.
    settings.criticalRocketsCount =
        static_cast<int>(values.Number("criticalRocketsCount", 0.0f, {0.0f, 1000.0f}));
    // The bridges' timings are optional: without them the tracks follow each other at once.
    const auto keys = values.Keys();
    // Looking for the key first leaves the default of GameplayAudioSettings in place when the file
    // lacks it, and avoids the fallback that Number applies to a missing value.
    const auto has = [&keys](const char* key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    // Only absence keeps the default. A key that is present with 75 is outside 0 to 60 and becomes
    // 0, as for the required values.
    if (has("dramaBridgeDuration")) {
        settings.dramaBridgeDuration = values.Number("dramaBridgeDuration", 0.0f, {0.0f, 60.0f});
    }
    if (has("calmBridgeDuration")) {
        settings.calmBridgeDuration = values.Number("calmBridgeDuration", 0.0f, {0.0f, 60.0f});
    }
    return settings;
}

void GameSceneInstaller::InstallConquestAchievement(Container& container) {
    using Achievements::ConquerAchievementReporter;
    using Achievements::ConquerAchievementTracker;
    container.Bind<ConquerAchievementReporter>().As<Achievements::IConquerAchievementReporter>().AsSingle(
        [](Container& c) {
            // The set of announcers is itself optional, so it is checked before Get is called on
            // it; the reporter is then given a null announcer.
            auto announcers = c.TryResolve<UiSystem::SuperpowerAnnouncers>();
            return std::make_shared<ConquerAchievementReporter>(
                c.TryResolve<Progression::PlayerProgressionTracker>(),
                c.TryResolve<Achievements::IAchievementsDatabase>(),
                c.TryResolve<Superweapons::SuperweaponsBindingsRepository>(),
                c.TryResolve<Superpowers::ISuperpowersReader>(),
                announcers ? announcers->Get(UiSystem::SuperpowerAnnouncementType::Unlock) : nullptr);
        });
    // Nothing in this installer resolves the tracker, hence NonLazy: it has to be built to watch
    // the match. Building it also builds the reporter, which its factory resolves.
    container.Bind<ConquerAchievementTracker>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // The player's superpower is the match description's, known once the session is.
            auto sessions = c.Resolve<Singleton<Session::ISession>>();
            // Runs at every call instead of once, so the tracker can be made while the session
            // storage is still empty. The answer is -1 as long as there is no session or no
            // description.
            auto local = [sessions] {
                const auto session = sessions->Value();
                const auto& description = session ? session->GameSessionDescription() : nullptr;
                return description ? description->SelectedSuperpower() : -1;
            };
            return std::make_shared<ConquerAchievementTracker>(
                c.TryResolve<Achievements::IAchievementsDatabase>(), std::move(local),
                c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>(),
                c.Resolve<Achievements::IConquerAchievementReporter>());
        })
        .NonLazy();
}

// Treat the order of the calls below as part of the contract. Installers run at once, in sequence,
// while the AsSingle factories run later, when the whole container is filled.
void GameSceneInstaller::InstallBindings(Container& container) {
    // The countdown and the state of war's music cues read them.
    if (!container.HasBinding<Audio::GameplayAudioSettings>()) {
        // FromInstance takes a finished object, so the file is read here, during installation.
        // Settings bound beforehand skip the read altogether.
        container.Bind<Audio::GameplayAudioSettings>().FromInstance(
            std::make_shared<Audio::GameplayAudioSettings>(
                ReadAudioSettings(assetsFolder_ / "Audio" / "GameplayAudioSettings.json")));
    }
    // The match's sound, before the kinds whose models it listens to.
    container.Install(Audio::GameplayAudioInstaller{});
    // Without views the interface stays unbound rather than bound to a null instance, which is the
    // case of a globe that is shown nowhere. The city views below follow the same rule.
    if (globe_.TileViews) {
        container.Bind<Globe::ICountriesViewRepository>().FromInstance(globe_.TileViews);
    }
    if (globe_.CityViews) {
        container.Bind<Cities::ICityViewRepository>().FromInstance(globe_.CityViews);
    }
    // Before the features that post announcements.
    container.Install(UiImplementation::Announcements::AnnouncementsInstaller(assetsFolder_));
    // Below the states that arm them, so they are disposed after them.
    container.Install(GlobeInput::InputInstaller(
        GlobeInput::InputInstaller::ReadSettings(assetsFolder_ / "Input" / "ContextualInputSettings.json"),
        overlay_, markers_));
    // The session states go in through a callback so that MatchKindsInstaller can place them among
    // its own bindings. Installing them separately, before or after this call, would change the
    // bind order and with it the type indices that saved matches rely on.
    container.Install(MatchKinds::MatchKindsInstaller(
        globe_.Info, globe_.PointMesh, globe_.Cities,
        [](Container& c) { c.Install(State::GameSessionStatesInstaller{}); }));
    container.Install(Rockets::RocketsInstaller(rockets_));
    container.Install(Rockets::Defenders::DefensiveRocketsInstaller{});
    container.Install(Rockets::ImminentImpactInstaller{});
    container.Install(Superweapons::SuperweaponsInstaller{});
    container.Install(Superweapons::NationFire::NationFireInstaller{});
    // The painters char the saved impacts as a game system, once the hit history is set up.
    container.Install(VisualEffects::GlobeEffects::GlobeEffectsInstaller(
        VisualEffects::GlobeEffects::GlobeEffectsSettings::Read(assetsFolder_ / "Globe" /
                                                                "GlobeEffects.json")));
    container.Bind<MatchResearchSelection>().As<Research::IResearchSelection>().AsSingle([](Container& c) {
        return std::make_shared<MatchResearchSelection>(c.Resolve<Singleton<Session::IGameSession>>(),
                                                        c.Resolve<GlobeInput::UIInput>());
    });

    container.Install(Bots::BotsInstaller{});
    container.Install(Diplomacy::DiplomacyInstaller{});
    InstallConquestAchievement(container);

    // The whole match goes into the "GameSave" container, written before the save returns. The
    // set-up hands it the save requests once the match is whole. A load that is not a whole
    // match is refused before any of it is shown.
    container.Bind<Serialization::ModelSerializer>()
        .AsSingle([](Container& c) {
            auto gameSave = c.TryResolve<GameSaveAccess>();
            // The check receives storages, not their contents: they may still be empty when the
            // serializer is built and are looked into when the check is called during a load.
            LoadedMatchCheck whole;
            whole.Sessions = c.Resolve<Singleton<Session::ISession>>();
            whole.Catalogue = c.Resolve<Superpowers::ISuperpowersReader>();
            whole.Matches = c.Resolve<Singleton<Session::IGameSession>>();
            whole.StatesOfWar = c.Resolve<Singleton<StateOfWar::IStateOfWar>>();
            whole.PlayTimes = c.Resolve<Singleton<PlayTime::IPlayTime>>();
            whole.HitHistories = c.Resolve<Singleton<Rockets::Offenders::IOffendersHitHistory>>();
            whole.Diplomacies = c.Resolve<Singleton<Diplomacy::IWorldDiplomacy>>();
            whole.Powers = c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
            whole.NationStorage = c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>>();
            // Both ResolveAll lists gather what has been bound for saving across the features, so
            // a new kind of model takes part by being bound, without a change here.
            return std::make_shared<Serialization::ModelSerializer>(
                c.ResolveAll<Quor::MVRP::Serialization::ISerializedStorage>(),
                c.ResolveAll<Quor::MVRP::Serialization::ISerializableModelFactory>(),
                c.Resolve<Singleton<Session::ISession>>(),
                [gameSave](const std::string& text) {
                    // Save access is optional. Without it the text is dropped and the save goes on
                    // without an error.
                    if (gameSave) {
                        gameSave->WriteImmediate(PersistentData::PersistentGameSave(text));
                    }
                },
                nullptr, c.Resolve<Serialization::SerializationUtility>(), std::move(whole));
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    container.Bind<GameDataSetup>()
        .AsSingle([](Container& c) {
            // Resolve marks what the set-up needs, TryResolve what a match can do without, such as
            // the interface, the scene manager or the file access; those members may be null.
            GameDataSetup::Services s;
            s.Superpowers = c.Resolve<Superpowers::ISuperpowersController>();
            s.SessionController = c.Resolve<Session::IGameSessionController>();
            s.Countries = c.Resolve<Countries::ICountryInitialization>();
            s.Players = c.Resolve<
                GameDataSetup::Factory<Session::IPlayer, std::shared_ptr<Superpowers::ISuperpower>>>();
            s.Diplomacy = c.Resolve<GameDataSetup::Factory<Diplomacy::IWorldDiplomacy>>();
            s.Catalogue = c.Resolve<Superpowers::ISuperpowersReader>();
            s.Session = c.Resolve<Singleton<Session::ISession>>();
            s.Match = c.Resolve<GameDataSetup::Factory<Session::IGameSession>>();
            s.Matches = c.Resolve<Singleton<Session::IGameSession>>();
            s.Bots = c.Resolve<Bots::BotsController>();
            s.BotFactory = c.Resolve<Bots::IBotFactory>();
            s.Serializer = c.Resolve<Serialization::ModelSerializer>();
            s.HitHistory = c.Resolve<GameDataSetup::Factory<Rockets::Offenders::IOffendersHitHistory>>();
            s.PlayTime = c.Resolve<GameDataSetup::Factory<PlayTime::IPlayTime>>();
            s.StateOfWar = c.Resolve<StateOfWar::StateOfWarFactory>();
            // Gathers the bound game systems when the set-up is built, not when this installer
            // runs, so systems bound further down are included too.
            s.Systems = c.ResolveAll<IGameInitializable>();
            s.Routines = c.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
            s.Ui = c.TryResolve<UiSystem::IUiVisibilityManager>();
            s.Cities = c.Resolve<Cities::CitiesController>();
            s.CityFactory = c.Resolve<GameDataSetup::Factory<Cities::ICity, int>>();
            s.Pause = c.Resolve<Pause::GameplayPauseController>();
            s.Scenes = c.TryResolve<Engine::SceneManager>();
            s.SaveRequest = c.Resolve<Serialization::SerializationRequest>();
            s.Files = c.TryResolve<Quorvel::PersistentData::IO::IPersistentDataIO>();
            s.GameSave = c.TryResolve<GameSaveAccess>();
            // Resolving the scene flow here builds it during the construction of the set-up,
            // although it is bound below; it must not resolve GameDataSetup in turn, or the two
            // would wait on each other. The weak pointer keeps this callback from prolonging the
            // manager's life, and a call after it is gone does nothing.
            s.ReturnToMainMenu = [flow = std::weak_ptr(c.Resolve<GameplaySceneManager>())] {
                if (auto manager = flow.lock()) {
                    manager->ReturnToMainMenu();
                }
            };
            s.SceneEvents = c.TryResolve<SceneSystem::ISceneLoadingFacade>();
            return std::make_shared<GameDataSetup>(std::move(s));
        })
        .As<Quor::DI::IInitializable>()
        .NonLazy();
    // Bound after GameDataSetup so that it is initialized after it: its Initialize reports the
    // start of the match, which should be set up by then.
    container.Bind<GameplaySceneManager>()
        .AsSingle([](Container& c) {
            GameplaySceneManager::Services s;
            s.Scenes = c.Resolve<SceneSystem::IAppSceneManager>();
            s.Session = c.Resolve<Singleton<Session::ISession>>();
            s.SaveRequest = c.Resolve<Serialization::SerializationRequest>();
            s.Ui = c.TryResolve<UiSystem::IUiVisibilityManager>();
            s.Analytics = c.TryResolve<Analytics::IAnalyticsApi>();
            s.MatchAnalytics = c.TryResolve<Analytics::AnalyticsManager>();
            s.PauseWindow = c.TryResolve<UiSystem::IGamePauseWindow>();
            s.EndingWindow = c.TryResolve<UiSystem::IEndingWindow>();
            s.TrueEndingWindow = c.TryResolve<UiSystem::ITrueEndingWindow>();
            s.CrossPromotionWindow = c.TryResolve<UiSystem::ICrossPromotionWindow>();
            s.Promo = c.TryResolve<IVelmorPromo>();
            s.PromoAnimation = c.TryResolve<IGameEndCrossPromoAnimation>();
            s.Routines = c.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
            return std::make_shared<GameplaySceneManager>(std::move(s));
        })
        .As<Quor::DI::IInitializable>()
        .NonLazy();
    // Its Initialize creates one command and gives the same object to the window and to the
    // hotkey, so both act on one toggle. Either of them may be null.
    container.Bind<GameWindowSetup>()
        .AsSingle([](Container& c) {
            return std::make_shared<GameWindowSetup>(
                c.Resolve<TimeManipulation::FastForwardToggleCommand::Factory>(),
                c.TryResolve<UiSystem::IGameWindow>(), c.TryResolve<Hotkeys::IHotkeyMonitor>());
        })
        .As<Quor::DI::IInitializable>()
        .NonLazy();
    container.Install(UiImplementation::GameWidgetsInstaller{});
    container.Install(Diplomacy::DiplomacyViewInstaller(markersParent_));
#if QUORVEL_DEVELOPER_TOOLS
    // The developer build only: the default build has neither the console nor its cheats.
    container.Install(Development::DevelopmentToolsInstaller(markersParent_));
#endif
    // Without NonLazy the presenter is built when it is first asked for, and the material and the
    // globe's radius are fetched only then. The parent, in contrast, is copied now.
    container.Bind<Ending::GameEndingImpactsPresenter>().As<Quor::Reactive::IDisposable>().AsSingle(
        [parent = markersParent_](Container& c) {
            // Made once, outside `spawn`, and shared by the markers: a colour change on it would
            // show on all of them.
            auto material = std::make_shared<Engine::Material>("ImpactMarker", "Line");
            material->SetColor(glm::vec4(1.0f, 0.35f, 0.15f, 0.9f));
            const float radius = c.Resolve<Globe::IGlobeInfo>()->Radius();
            auto spawn = [parent, material, radius](const Rockets::Offenders::HitHistoryEntry& impact) {
                // The parent is held weakly, so a replay that outlasts it, or one for which no
                // parent was set, makes no marker.
                auto under = parent.lock();
                if (!under) {
                    return;
                }
                auto marker = under->CreateChild("ImpactMarker");
                auto& ring = marker->AddComponent<Engine::LineRenderer>();
                // ImpactRing returns points around the world's origin. Taken as local positions
                // they would be moved a second time by the parent's transform.
                ring.SetUseWorldSpace(true);
                // Draws the closing segment from the point at 345 degrees back to the first one.
                ring.SetLoop(true);
                // The width grows with the globe, so the ring keeps its proportions: 0.05 on a
                // radius of 5.
                ring.SetWidth(0.01f * radius);
                ring.SetSharedMaterial(material);
                ring.SetPositions(ImpactRing(impact, radius));
            };
            // At 0.15 seconds apart, ten impacts take 1.35 seconds from the first marker to the
            // last.
            return std::make_shared<Ending::GameEndingImpactsPresenter>(
                std::move(spawn), IMPACT_REPLAY_INTERVAL,
                c.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>());
        });
}

}  // namespace Quorvel::Game
