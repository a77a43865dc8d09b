#include "UiImplementation/UiInstaller.h"

#include "Newsletter/IMailSubmitter.h"
#include "analytics/IAnalyticsApi.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "Achievements/IAchievementsListProvider.h"
#include "Audio/ILettersSFXPlayer.h"
#include "Audio/IVolumeController.h"
#include "CrossPromotion/VelmorPromo.h"
#include "Data/ScriptableData/VersionInfo.h"
#include "Hotkeys/HotkeyConfig.h"
#include "Hotkeys/HotkeyInstaller.h"
#include "NewsBulletin/NewsProvider.h"
#include "PersistentData/IOptionsContainer.h"
#include "PlatformUtils/DesktopPlatforms.h"
#include "Research/Data/ResearchIconsMapping.h"
#include "Superpowers/ISuperpowersReader.h"
#include "Tutorial/ITutorialTrigger.h"
#include "UITools/IconLibrary.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiImplementation/TutorialWindow.h"
#include "UiImplementation/UiControllersInstaller.h"
#include "UiImplementation/UiCurrentWindow.h"
#include "UiImplementation/Widgets/DoomsdayClock.h"
#include "UiImplementation/Widgets/TreatyColorProvider.h"
#include "UiImplementation/Windows/Credits/CreditsContent.h"
#include "UiImplementation/Windows/CrossPromotionWindow.h"
#include "UiImplementation/Windows/DiplomacyWindow.h"
#include "UiImplementation/Windows/GameEndingWindow.h"
#include "UiImplementation/Windows/GamePauseWindow.h"
#include "UiImplementation/Windows/GameWindow.h"
#include "UiImplementation/Windows/MainMenu/SocialHub.h"
#include "UiImplementation/Windows/ResearchWindow.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/Framework/WindowIDs.h"
#include "analytics/IAnalyticsConsent.h"
#include "di/Container.h"
#include "engine-utilities/LanguageCodeExtensions.h"
#include "engine/Application/Application.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/TextureFile.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/IPreferencesStore.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/TimeControl/IPause.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::UiImplementation {

using Quor::DI::Container;
using Utilities::Logging::QuorLog;

namespace {

// A file that is missing, malformed or has a root other than an object ends as an empty object, so
// callers can go straight to contains() and value() and fall back key by key.
nlohmann::json ReadValues(const std::filesystem::path& file) {
    std::ifstream in(file);
    // The false turns exceptions off: a syntax error comes back as a discarded value, which the
    // next check catches, instead of being thrown through the factory that asked for the file.
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!in || values.is_discarded() || !values.is_object()) {
        QuorLog::Error("Authored values " + file.string() + " could not be read; using defaults");
        return nlohmann::json::object();
    }
    return values;
}

// {"resources": [{"name": "...", "icons": {"key": "<image file under Assets>", ...}}]}
std::vector<UITools::IconsResource> ReadIcons(const std::filesystem::path& assets) {
    std::vector<UITools::IconsResource> resources;
    const auto values = ReadValues(assets / "Ui" / "Icons.json");
    // The contains() test has to come first: operator[] on a const json may only be used with a
    // key that exists.
    if (!values.contains("resources") || !values["resources"].is_array()) {
        return resources;
    }
    for (const auto& resource : values["resources"]) {
        // A bad entry costs only itself; the resources before and after it are still read.
        if (!resource.is_object() || !resource.contains("icons") || !resource["icons"].is_object()) {
            QuorLog::Error("An icon resource is not a name and a map of icons; left out");
            continue;
        }
        std::vector<UITools::IconsResourceEntry> icons;
        for (const auto& [key, file] : resource["icons"].items()) {
            // A value that is not a string takes the same path as an image that cannot be loaded:
            // a null texture, one log line, and the icon is skipped.
            auto texture = file.is_string() ? Engine::LoadTexture(assets / file.get<std::string>()) : nullptr;
            if (!texture) {
                QuorLog::Error("The icon " + key + " has no readable image; left out");
                continue;
            }
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->Name = key;
            sprite->SourceTexture = std::move(texture);
            icons.push_back({key, std::move(sprite)});
        }
        // A resource is added even when all its icons were left out, so its name stays known with
        // an empty list. A missing name becomes the empty string.
        resources.emplace_back(resource.value("name", std::string()), std::move(icons));
    }
    return resources;
}

// The localization keeps the player's language across runs: the stored code, when a table has it,
// replaces the first language, and every change is stored.
void RememberLanguage(Engine::Localization::LocalizationManager& localization,
                      const std::shared_ptr<Engine::IPreferencesStore>& preferences) {
    // The empty default doubles as "nothing stored": on a first run neither branch below is taken
    // and the localization keeps the language it started with.
    const auto stored = preferences->GetString(UiInstaller::LANGUAGE_KEY, "");
    if (!stored.empty()) {
        // The code is checked before it is set, because the term tables can change between runs.
        // If the tables hold "en" and "de" and "fr" is stored, the language stays as it is and the
        // error names the one in use.
        if (Utilities::LanguageCodeExtensions::HasLanguageCode(localization, stored, false, false, true)) {
            localization.SetCurrentLanguageCode(stored);
        } else {
            QuorLog::Error("The stored language " + stored + " has no term table; using " +
                           localization.CurrentLanguageCode());
        }
    }
    // Subscribed only after the stored code was applied, so restoring it does not reach this
    // handler. The localization is captured by reference because the handler sits in its own
    // event; a shared pointer there would make it keep itself alive. The preferences are captured
    // by value and live as long as the handler.
    localization.LanguageChanged().Add([&localization, preferences] {
        preferences->SetString(UiInstaller::LANGUAGE_KEY, localization.CurrentLanguageCode());
    });
}

// Takes Loop and Localization from `screens`, so the caller must have filled both before calling.
// The services fetched with TryResolve may be null when the application has not bound them.
Options::OptionsWindowServices OptionsWindowServices(Container& c, const ScreenServices& screens) {
    Options::OptionsWindowServices services;
    services.Options = c.TryResolve<Game::PersistentData::IOptionsContainer>();
    services.Volume = c.TryResolve<Audio::IVolumeController>();
    services.Coroutines = c.TryResolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
    services.Loop = screens.Loop;
    services.Localization = screens.Localization;
    services.Display = c.TryResolve<Engine::IDisplay>();
    // Without a preferences store SavePreferences stays unset, so it has to be tested before it is
    // called.
    if (auto preferences = c.TryResolve<Engine::IPreferencesStore>()) {
        services.SavePreferences = [preferences] { preferences->Save(); };
    }
    services.VersionText = Data::ScriptableData::VersionInfo::FromBuild().InfoString();
    // Resolved when handed on: the analytics are bound beside the screens.
    services.AnalyticsConsent = [scope = c.weak_from_this()](bool active) {
        // The container is held weakly so that this callback, kept by a screen, does not keep the
        // container alive. Once the container is gone, or when no consent service is bound, the
        // call does nothing.
        auto container = scope.lock();
        if (auto consent = container ? container->TryResolve<Analytics::IAnalyticsConsent>() : nullptr) {
            consent->SetAnalyticsActive(active);
        }
    };
    // Phones and tablets get the mobile control set, every desktop (Linux too) the desktop one.
    auto application = c.TryResolve<Engine::Application>();
    // When no Application is bound, the platform of a default ApplicationInfo decides. The
    // tutorial pages are chosen by the same rule in BindUiManager, so keep the two in step or the
    // controls and the pages will disagree.
    services.MobilePlatform = !PlatformUtils::IsDesktopPlatform(
        application ? application->Info().Platform : Engine::ApplicationInfo{}.Platform);
    return services;
}

// {"desktop": [{"id": "Welcome", "title": term, "description": term, "sprite": name}, ...],
// "mobile": [...]}: the pages of one set, by page number; a page the set lacks has no texts.
std::shared_ptr<const Tutorial::TutorialStepsRepository> ReadTutorialSteps(
    const std::filesystem::path& assets, bool desktop) {
    const auto values = ReadValues(assets / "Ui" / "TutorialSteps.json");
    const char* set = desktop ? "desktop" : "mobile";
    // One slot per page name, created up front, so the repository has an entry for every page
    // whatever the file holds.
    std::vector<Tutorial::TutorialStep> steps(Tutorial::TutorialStepIdNames.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The slot number is the enum value, which relies on the ids counting up from 0 without
        // gaps, in step with TutorialStepIdNames.
        steps[i].ID = static_cast<Tutorial::TutorialStepId>(i);
    }
    if (values.contains(set) && values[set].is_array()) {
        for (const auto& page : values[set]) {
            const auto id =
                page.is_object() && page.contains("id") && page["id"].is_string()
                    ? Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Tutorial::TutorialStepId>(
                          page["id"].get<std::string>())
                    : std::nullopt;
            // An entry without a usable id gets the index one past the end, so a single range
            // check rejects it along with any id beyond the names. With 6 pages an unknown id
            // gives 6, and 6 >= 6 leaves the entry out.
            const auto index = id ? static_cast<std::size_t>(*id) : steps.size();
            if (index >= steps.size()) {
                QuorLog::Error(std::string("A tutorial page of the ") + set + " set names no page; left out");
                continue;
            }
            // A text that is absent or not a string becomes empty, so a page with a title but no
            // sprite is still kept.
            auto text = [&](const char* key) {
                return page.contains(key) && page[key].is_string() ? page[key].get<std::string>()
                                                                   : std::string();
            };
            // Replaces the whole slot: when two entries name the same page, the later one wins and
            // nothing of the earlier one remains.
            steps[index] = {*id, text("title"), text("description"), text("sprite")};
        }
    } else {
        QuorLog::Error(std::string("The tutorial pages have no ") + set + " set; the pages are empty");
    }
    return std::make_shared<const Tutorial::TutorialStepsRepository>(std::move(steps));
}

}  // namespace

void UiInstaller::InstallBindings(Container& container) {
    // The factories registered here copy the paths and pointers they need rather than capturing
    // the installer, so the installer may be gone by the time they run.
    for (const auto& step : Steps()) {
        step.Bind(container);
    }
}

namespace {

// The screen of that id as T; when the screen list has none (logged), a stand-in that belongs to
// no screen, shows nothing and still runs the commands it is handed, so the match goes on.
template <class T, class... StandInArgs>
std::shared_ptr<T> ScreenOf(Container& c, std::string_view id, StandInArgs&&... standIn) {
    if (auto screen =
            std::dynamic_pointer_cast<T>(c.Resolve<UiSystem::UiManager>()->GetWindow(std::string(id)))) {
        return screen;
    }
    QuorLog::Error("The screen " + std::string(id) + " is not among the screens; the match goes without it");
    auto missing = std::make_shared<T>(std::forward<StandInArgs>(standIn)...);
    missing->SetId(std::string(id));
    return missing;
}

}  // namespace

std::vector<UiInstaller::Step> UiInstaller::Steps() const {
    const auto step = [this](std::string_view name, void (UiInstaller::*bind)(Container&) const) {
        // Captures the installer by raw pointer: the returned steps may only be run while this
        // installer exists.
        return Step{name, [this, bind](Container& container) { (this->*bind)(container); }};
    };
    return {
        step("Hotkeys", &UiInstaller::BindHotkeys),
        step("Localization", &UiInstaller::BindLocalization),
        step("LettersSFX", &UiInstaller::BindLettersSfx),
        step("IconLibrary", &UiInstaller::BindIconLibrary),
        step("Font", &UiInstaller::BindFont),
        step("SuperweaponIconsRepository", &UiInstaller::BindSuperweaponIcons),
        step("DoomsdayClockProxy", &UiInstaller::BindClockProxy),
        step("EventSystem", &UiInstaller::BindEventSystem),
        step("CrossPromo", &UiInstaller::BindCrossPromo),
        step("NewsBulletin", &UiInstaller::BindNewsBulletin),
        step("CreditsContent", &UiInstaller::BindCreditsContent),
        step("UiManager", &UiInstaller::BindUiManager),
        step("CurrentWindow", &UiInstaller::BindCurrentWindow),
        step("GameWindow", &UiInstaller::BindGameWindow),
        step("GamePauseWindow", &UiInstaller::BindPauseWindow),
        step("ResearchIconsMapping", &UiInstaller::BindResearchIcons),
        step("ResearchWindow", &UiInstaller::BindResearchWindow),
        step("EndingWindows", &UiInstaller::BindEndingWindows),
        step("DiplomacyWindow", &UiInstaller::BindDiplomacyWindow),
        step("TreatyColors", &UiInstaller::BindTreatyColors),
        step("CrossPromotionWindow", &UiInstaller::BindCrossPromotionWindow),
    };
}

void UiInstaller::BindHotkeys(Container& container) const {
    container.Install(Hotkeys::HotkeyInstaller(assets_ / "Input" / "Hotkeys.json"));
}

void UiInstaller::BindLocalization(Container& container) const {
    container.Bind<Engine::Localization::LocalizationManager>().AsSingle([assets = assets_](Container& c) {
        auto localization = std::make_shared<Engine::Localization::LocalizationManager>();
        // The tables are loaded and initialized before RememberLanguage runs, because a stored
        // code is accepted only if a table has it.
        localization->AddSource(Engine::Localization::LanguageSource::LoadFolder(assets / "Localization"));
        localization->InitializeIfNeeded();
        if (auto preferences = c.TryResolve<Engine::IPreferencesStore>()) {
            RememberLanguage(*localization, preferences);
        }
        return localization;
    });
}

void UiInstaller::BindLettersSfx(Container& container) const {
    // The run's sound binds the real typing sound first; without it texts reveal silently.
    if (!container.HasBinding<Audio::ILettersSFXPlayer>()) {
        // The check above runs at install time, not at resolve time, so an installer that binds
        // real sound must run before this step or the silent player is bound as well.
        container.Bind<Audio::NullLettersSFXPlayer>().As<Audio::ILettersSFXPlayer>().AsSingle(
            [](Container&) { return std::make_shared<Audio::NullLettersSFXPlayer>(); });
    }
}

void UiInstaller::BindIconLibrary(Container& container) const {
    // The images are loaded when the library is created, not during installation. An unreadable
    // Icons.json still gives a library, only one without resources.
    container.Bind<UITools::IconLibrary>().AsSingle(
        [assets = assets_](Container&) { return std::make_shared<UITools::IconLibrary>(ReadIcons(assets)); });
}

void UiInstaller::BindFont(Container& container) const {
    container.Bind<Engine::UI::FontFamily>().AsSingle([assets = assets_](Container&) {
        const auto folder = assets / "Fonts";
        // The folder is passed along with the values, and a missing Ui.json reaches this call as
        // an empty object.
        auto font = Engine::UI::FontFamily::FromAuthoredValues(ReadValues(folder / "Ui.json"), folder, "Ui");
        if (!font || font->Empty()) {
            QuorLog::Error("The UI font cannot be read; texts are drawn with the default font");
        }
        // A null font is replaced by an empty family, so whoever resolves the font never gets null
        // and has only the empty case to deal with.
        return font ? font : std::make_shared<Engine::UI::FontFamily>();
    });
}

void UiInstaller::BindSuperweaponIcons(Container& container) const {
    container.Bind<SuperweaponIconsRepository>().AsSingle(
        [](Container&) { return std::make_shared<SuperweaponIconsRepository>(); });
}

void UiInstaller::BindClockProxy(Container& container) const {
    // One shared instance: the screens receive it through ScreenServices, and anything else that
    // resolves the proxy gets the same object.
    container.Bind<DoomsdayClockProxy>().AsSingle(
        [](Container&) { return std::make_shared<DoomsdayClockProxy>(); });
}

void UiInstaller::BindEventSystem(Container& container) const {
    // One event system for the whole run: the screens and the globe input of a match share it.
    container.Bind<Engine::UI::EventSystem>().AsSingle([](Container& c) {
        auto input = c.TryResolve<Engine::Input>();
        // Resolved even when there is no input, so a frame loop must be bound in every setup,
        // although only the variant with input uses it.
        auto frames = c.Resolve<Engine::FrameLoop>();
        return input ? std::make_shared<Engine::UI::EventSystem>(*frames, input)
                     : std::make_shared<Engine::UI::EventSystem>();
    });
}

void UiInstaller::BindCurrentWindow(Container& container) const {
    container.Bind<UiCurrentWindow>().As<Hotkeys::ICurrentWindow>().AsSingle(
        [](Container& c) { return std::make_shared<UiCurrentWindow>(c.Resolve<UiSystem::UiManager>()); });
}

void UiInstaller::BindUiManager(Container& container) const {
    // All the contracts below lead to one manager, so a window opened through one of them is
    // visible through the others.
    container.Bind<UiSystem::UiManager>()
        .As<UiSystem::IUiVisibilityManager>()
        .As<UiSystem::IWindowVisibilityManager>()
        .As<UiSystem::IGroupVisibilityManager>()
        .As<Quor::DI::IInitializable>()
        .AsSingle([assets = assets_, palette = palette_, scene = scene_](Container& c) {
            auto input = c.TryResolve<Engine::Input>();
            auto events = c.Resolve<Engine::UI::EventSystem>();
            std::shared_ptr<Engine::GameObject> windows;
            std::shared_ptr<Engine::GameObject> groups;
            std::vector<std::shared_ptr<UiSystem::IUiController>> screens;
            if (scene) {
                auto root = scene->CreateObject("UiRoot");
                windows = root->CreateChild("Windows");
                groups = root->CreateChild("Groups");
                ScreenServices services;
                // In this block Resolve is used for what the screens are built on, and TryResolve
                // for what may be unbound and then stays null.
                services.Localization = c.Resolve<Engine::Localization::LocalizationManager>();
                services.Palette = palette;
                services.Font = c.Resolve<Engine::UI::FontFamily>();
                services.Loop = c.Resolve<Quor::QuorTime::Update::ILoopManager>();
                services.Input = input;
                services.SuperweaponIcons = c.Resolve<SuperweaponIconsRepository>();
                services.ClockProxy = c.Resolve<DoomsdayClockProxy>();
                services.Hotkeys = c.TryResolve<Hotkeys::HotkeyConfig>();
                services.Options = c.TryResolve<Game::PersistentData::IOptionsContainer>();
                services.Events = events;
                // Must come after Localization and Loop are set above, since the helper copies
                // both out of `services`.
                services.OptionsWindow = OptionsWindowServices(c, services);
                services.Dispatcher = c.TryResolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
                services.Pause = c.TryResolve<Quor::QuorTime::TimeControl::IPause>();
                // A copy of the dispatcher resolved two lines earlier; moved above that line it
                // would be null.
                services.Newsletter.Dispatcher = services.Dispatcher;
                services.Newsletter.Frames = c.TryResolve<Engine::FrameLoop>();
                services.Newsletter.Progression = c.TryResolve<ProgressionAccess>();
                services.Newsletter.Mail = c.TryResolve<Newsletter::IMailSubmitter>();
                services.Newsletter.Analytics = c.TryResolve<Analytics::IAnalyticsApi>();
                auto application = c.TryResolve<Engine::Application>();
                // Phones and tablets get the mobile pages, every desktop (Linux too) the desktop ones.
                services.TutorialSteps = ReadTutorialSteps(
                    assets,
                    PlatformUtils::IsDesktopPlatform(application ? application->Info().Platform
                                                                 : Engine::ApplicationInfo{}.Platform));
                if (application) {
                    // The callback holds the application weakly, so a screen does not extend its
                    // life, and quitting after it is gone does nothing. Without an application
                    // Quit stays unset.
                    services.Quit = [weak = std::weak_ptr(application)] {
                        if (auto live = weak.lock()) {
                            live->Quit();
                        }
                    };
                }
                // Resolved when first asked: the tutorial controller opens its window through this
                // manager, so it cannot be made before it.
                services.TriggerTutorial = [scope = c.weak_from_this()](Tutorial::TutorialStepId step) {
                    auto container = scope.lock();
                    if (auto trigger =
                            container ? container->TryResolve<Tutorial::ITutorialTrigger>() : nullptr) {
                        trigger->TriggerTutorialSequence(step);
                    }
                };
                services.LettersSfx = c.TryResolve<Audio::ILettersSFXPlayer>();
                services.Icons = c.TryResolve<UITools::IconLibrary>();
                // Resolved when shown: the achievements are bound beside the screens.
                services.Achievements = [scope = c.weak_from_this()]()
                    -> std::shared_ptr<const Achievements::IAchievementsListProvider> {
                    auto container = scope.lock();
                    // Gives null when the container is gone or no provider is bound, so the caller
                    // has to check the result each time.
                    return container ? container->TryResolve<Achievements::IAchievementsListProvider>()
                                     : nullptr;
                };
                services.Superpowers = c.TryResolve<Superpowers::ISuperpowersReader>();
                services.Frames = c.Resolve<Engine::FrameLoop>();
                services.Progression = c.TryResolve<
                    PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>>();
                if (application) {
                    services.OpenUrl = [weak = std::weak_ptr(application)](const std::string& url) {
                        auto live = weak.lock();
                        // Returns false when the application no longer exists, the same answer as
                        // for a page that could not be opened.
                        return live && live->OpenURL(url);
                    };
                }
                services.News = c.Resolve<NewsBulletin::INewsProvider>();
                services.Credits = c.Resolve<Credits::CreditsContentProxy>();
                services.VelmorPromo = c.Resolve<CrossPromotion::IVelmorPromo>();
                // Every service has to be filled in before this call: `services` is local to this
                // block, and a field set later would not reach the screens being created.
                screens = UiControllersInstaller(assets / "Ui", PlatformUtils::PreprocessorSymbols::Premium)
                              .CreateScreens(*root, services);
            }
            // Created before the screens are initialized because they need a pointer to it, and
            // given its screen list only afterwards, through Init.
            auto manager = std::make_shared<UiSystem::UiManager>(windows, groups, events, nullptr);
            for (const auto& screen : screens) {
                // The manager is passed twice because Init takes two separate roles that it fills
                // both. The else branch is for the tutorial window, which is initialized the same
                // way but is not reached through WindowControllerBase.
                if (auto* window = dynamic_cast<UiSystem::WindowControllerBase*>(screen.get())) {
                    window->Init(manager, manager);
                } else if (auto* tutorial = dynamic_cast<TutorialWindow*>(screen.get())) {
                    tutorial->Init(manager, manager);
                }
            }
            // Runs between the two loops on purpose: the windows already know their manager when
            // it takes them over, and the second loop hands out a manager that already has its
            // screens.
            manager->Init(screens);
            for (const auto& screen : screens) {
                if (auto* user = dynamic_cast<IUsesScreenManager*>(screen.get())) {
                    user->SetScreenManager(manager);
                }
                // A separate test, not an else: the pause window may also use the screen manager
                // and then needs both calls. The analytics passed here may be null.
                if (auto* pause = dynamic_cast<GamePauseWindow*>(screen.get())) {
                    pause->Construct(manager, c.TryResolve<Analytics::IAnalyticsApi>());
                }
            }
            return manager;
        })
        .NonLazy();
}

void UiInstaller::BindCrossPromo(Container& container) const {
    // This build never shows the promotion; the counting rule is kept for builds that do.
    container.Bind<CrossPromotion::NullVelmorPromo>().As<CrossPromotion::IVelmorPromo>().AsSingle(
        [](Container&) { return std::make_shared<CrossPromotion::NullVelmorPromo>(); });
}

void UiInstaller::BindNewsBulletin(Container& container) const {
    // The headlines are authored per language in Assets/News (nothing is fetched); a headline's
    // page is a link id of the game's own list.
    container.Bind<NewsBulletin::INewsProvider>().AsSingle([assets = assets_](Container& c) {
        // An unreadable News.json leaves no repositories and "en" as the fallback language; the
        // provider is still created, so resolving it works without any news.
        const auto values = ReadValues(assets / "News" / "News.json");
        std::vector<NewsBulletin::NewsRepository> repositories;
        if (values.contains("repositories") && values["repositories"].is_array()) {
            for (const auto& file : values["repositories"]) {
                if (!file.is_string()) {
                    continue;
                }
                // A repository that fails to load is skipped, and the rest keep the order of the
                // list.
                if (auto repository =
                        NewsBulletin::NewsRepository::Load(assets / "News" / file.get<std::string>())) {
                    repositories.push_back(std::move(*repository));
                }
            }
        }
        // Held weakly, and empty from the start when no application is bound; in both cases
        // opening a link reports false.
        std::weak_ptr<Engine::Application> application = c.TryResolve<Engine::Application>();
        return std::make_shared<NewsBulletin::ScriptableAggregatorNewsProvider>(
            std::move(repositories), values.value("fallbackLanguageCode", std::string("en")),
            [application](const std::string& linkId) {
                // The headline supplies only an id; the inner callback receives the URL for it,
                // and the result travels back to the caller of the provider.
                return OpenListedLink(SocialHubLinkList::Default(), linkId,
                                      [application](const std::string& url) {
                                          auto live = application.lock();
                                          return live && live->OpenURL(url);
                                      });
            });
    });
}

void UiInstaller::BindCreditsContent(Container& container) const {
    container.Bind<Credits::CreditsContentProxy>().AsSingle([assets = assets_](Container&) {
        // ReadValues passes an empty object when Credits.json cannot be read, so FromJson has to
        // cope with one.
        return std::make_shared<Credits::CreditsContentProxy>(
            Credits::CreditsContentRepository::FromJson(ReadValues(assets / "Ui" / "Credits.json")));
    });
}

void UiInstaller::BindGameWindow(Container& container) const {
    // The window, the abilities view and the diplomacy trigger are one object, the same one the
    // manager shows, so state set through one contract is seen through the others.
    container.Bind<GameWindow>()
        .As<UiSystem::IGameWindow>()
        .As<Superpowers::Abilities::ISuperpowerAbilitiesView>()
        .As<Diplomacy::IDiplomacyTrigger>()
        .AsSingle([](Container& c) {
            return ScreenOf<GameWindow>(c, UiSystem::WindowIDs::GAME, GameWindow::Parts{});
        });
}

void UiInstaller::BindPauseWindow(Container& container) const {
    container.Bind<GamePauseWindow>().As<UiSystem::IGamePauseWindow>().AsSingle(
        [](Container& c) { return ScreenOf<GamePauseWindow>(c, UiSystem::WindowIDs::PAUSE); });
}

void UiInstaller::BindResearchIcons(Container& container) const {
    container.Bind<Research::Data::ResearchIconsMapping>().AsSingle([assets = assets_](Container&) {
        return std::make_shared<Research::Data::ResearchIconsMapping>(
            Research::Data::ResearchIconsMapping::Load(assets / "Research" / "ResearchIcons.json"));
    });
}

void UiInstaller::BindResearchWindow(Container& container) const {
    container.Bind<ResearchWindow>().AsSingle([](Container& c) {
        return ScreenOf<ResearchWindow>(c, UiSystem::WindowIDs::RESEARCH, ResearchWindow::Parts{}, nullptr,
                                        glm::vec4(1.0f));
    });
}

void UiInstaller::BindEndingWindows(Container& container) const {
    // The two endings have their own ids and bindings, so a screen list that lacks one still
    // provides the other.
    container.Bind<GameEndingWindow>().As<UiSystem::IEndingWindow>().As<UiSystem::IGameEndingView>().AsSingle(
        [](Container& c) {
            return ScreenOf<GameEndingWindow>(c, UiSystem::WindowIDs::ENDING, GameEndingWindow::Parts{},
                                              nullptr, nullptr);
        });
    container.Bind<TrueEndingWindow>().As<UiSystem::ITrueEndingWindow>().AsSingle([](Container& c) {
        return ScreenOf<TrueEndingWindow>(c, UiSystem::WindowIDs::TRUE_ENDING, TrueEndingWindow::Parts{});
    });
}

void UiInstaller::BindDiplomacyWindow(Container& container) const {
    // Bound under its own type only. The IDiplomacyTrigger contract belongs to the game window, so
    // resolving that does not lead here.
    container.Bind<DiplomacyWindow>().AsSingle(
        [](Container& c) { return ScreenOf<DiplomacyWindow>(c, UiSystem::WindowIDs::DIPLOMACY); });
}

void UiInstaller::BindTreatyColors(Container& container) const {
    container.Bind<TreatyColorProvider>().AsSingle([assets = assets_, palette = palette_](Container&) {
        // The provider gets a raw palette pointer; the shared pointer captured by this factory
        // keeps the palette alive for as long as the factory itself is kept.
        return std::make_shared<TreatyColorProvider>(TreatyColors::Load(assets / "Ui" / "TreatyColors.json"),
                                                     palette.get());
    });
}

void UiInstaller::BindCrossPromotionWindow(Container& container) const {
    container.Bind<CrossPromotionWindow>().As<UiSystem::ICrossPromotionWindow>().AsSingle([](Container& c) {
        return ScreenOf<CrossPromotionWindow>(c, "CrossPromotion", std::weak_ptr<Engine::UI::Image>(), 0.0f);
    });
}

}  // namespace Quorvel::UiImplementation
