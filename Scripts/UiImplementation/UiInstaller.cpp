#include "UiImplementation/UiInstaller.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Audio/ILettersSFXPlayer.h"
#include "PlatformUtils/DesktopPlatforms.h"
#include "Tutorial/ITutorialTrigger.h"
#include "UITools/IconLibrary.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiImplementation/TutorialWindow.h"
#include "UiImplementation/UiControllersInstaller.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowController.h"
#include "di/Container.h"
#include "engine/Application/Application.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/TextureFile.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/EventSystem.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/TimeControl/IPause.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::UiImplementation {

using Quor::DI::Container;
using Utilities::Logging::QuorLog;

namespace {

nlohmann::json ReadValues(const std::filesystem::path& file) {
    std::ifstream in(file);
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
    if (!values.contains("resources") || !values["resources"].is_array()) {
        return resources;
    }
    for (const auto& resource : values["resources"]) {
        if (!resource.is_object() || !resource.contains("icons") || !resource["icons"].is_object()) {
            QuorLog::Error("An icon resource is not a name and a map of icons; left out");
            continue;
        }
        std::vector<UITools::IconsResourceEntry> icons;
        for (const auto& [key, file] : resource["icons"].items()) {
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
        resources.emplace_back(resource.value("name", std::string()), std::move(icons));
    }
    return resources;
}

// {"desktop": [{"id": "Welcome", "title": term, "description": term, "sprite": name}, ...],
// "mobile": [...]}: the pages of one set, by page number; a page the set lacks has no texts.
std::shared_ptr<const Tutorial::TutorialStepsRepository> ReadTutorialSteps(
    const std::filesystem::path& assets, bool desktop) {
    const auto values = ReadValues(assets / "Ui" / "TutorialSteps.json");
    const char* set = desktop ? "desktop" : "mobile";
    std::vector<Tutorial::TutorialStep> steps(Tutorial::TutorialStepIdNames.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].ID = static_cast<Tutorial::TutorialStepId>(i);
    }
    if (values.contains(set) && values[set].is_array()) {
        for (const auto& page : values[set]) {
            const auto id =
                page.is_object() && page.contains("id") && page["id"].is_string()
                    ? Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Tutorial::TutorialStepId>(
                          page["id"].get<std::string>())
                    : std::nullopt;
            const auto index = id ? static_cast<std::size_t>(*id) : steps.size();
            if (index >= steps.size()) {
                QuorLog::Error(std::string("A tutorial page of the ") + set + " set names no page; left out");
                continue;
            }
            auto text = [&](const char* key) {
                return page.contains(key) && page[key].is_string() ? page[key].get<std::string>()
                                                                   : std::string();
            };
            steps[index] = {*id, text("title"), text("description"), text("sprite")};
        }
    } else {
        QuorLog::Error(std::string("The tutorial pages have no ") + set + " set; the pages are empty");
    }
    return std::make_shared<const Tutorial::TutorialStepsRepository>(std::move(steps));
}

}  // namespace

void UiInstaller::InstallBindings(Container& container) {
    container.Bind<Engine::Localization::LocalizationManager>().AsSingle([assets = assets_](Container&) {
        auto localization = std::make_shared<Engine::Localization::LocalizationManager>();
        localization->AddSource(Engine::Localization::LanguageSource::LoadFolder(assets / "Localization"));
        localization->InitializeIfNeeded();
        return localization;
    });
    container.Bind<Audio::NullLettersSFXPlayer>().As<Audio::ILettersSFXPlayer>().AsSingle(
        [](Container&) { return std::make_shared<Audio::NullLettersSFXPlayer>(); });
    container.Bind<UITools::IconLibrary>().AsSingle(
        [assets = assets_](Container&) { return std::make_shared<UITools::IconLibrary>(ReadIcons(assets)); });
    container.Bind<Engine::UI::FontFamily>().AsSingle([assets = assets_](Container&) {
        const auto folder = assets / "Fonts";
        auto font = Engine::UI::FontFamily::FromAuthoredValues(ReadValues(folder / "Ui.json"), folder, "Ui");
        if (!font || font->Empty()) {
            QuorLog::Error("The UI font cannot be read; texts are drawn with the default font");
        }
        return font ? font : std::make_shared<Engine::UI::FontFamily>();
    });
    container.Bind<UiSystem::UiManager>()
        .As<UiSystem::IUiVisibilityManager>()
        .As<UiSystem::IWindowVisibilityManager>()
        .As<UiSystem::IGroupVisibilityManager>()
        .As<Quor::DI::IInitializable>()
        .AsSingle([assets = assets_, palette = palette_, scene = scene_](Container& c) {
            auto input = c.TryResolve<Engine::Input>();
            auto frames = c.Resolve<Engine::FrameLoop>();
            auto events = input ? std::make_shared<Engine::UI::EventSystem>(*frames, input)
                                : std::make_shared<Engine::UI::EventSystem>();
            std::shared_ptr<Engine::GameObject> windows;
            std::shared_ptr<Engine::GameObject> groups;
            std::vector<std::shared_ptr<UiSystem::IUiController>> screens;
            if (scene) {
                auto root = scene->CreateObject("UiRoot");
                windows = root->CreateChild("Windows");
                groups = root->CreateChild("Groups");
                ScreenServices services{c.Resolve<Engine::Localization::LocalizationManager>(), palette,
                                        c.Resolve<Engine::UI::FontFamily>(),
                                        c.Resolve<Quor::QuorTime::Update::ILoopManager>(), input};
                services.Dispatcher = c.TryResolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
                services.Pause = c.TryResolve<Quor::QuorTime::TimeControl::IPause>();
                auto application = c.TryResolve<Engine::Application>();
                // Phones and tablets get the mobile pages, every desktop (Linux too) the desktop ones.
                services.TutorialSteps = ReadTutorialSteps(
                    assets,
                    PlatformUtils::IsDesktopPlatform(application ? application->Info().Platform
                                                                 : Engine::ApplicationInfo{}.Platform));
                if (application) {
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
                screens = UiControllersInstaller(assets / "Ui", PlatformUtils::PreprocessorSymbols::Premium)
                              .CreateScreens(*root, services);
            }
            auto manager = std::make_shared<UiSystem::UiManager>(windows, groups, events, nullptr);
            for (const auto& screen : screens) {
                if (auto* window = dynamic_cast<UiSystem::WindowControllerBase*>(screen.get())) {
                    window->Init(manager, manager);
                } else if (auto* tutorial = dynamic_cast<TutorialWindow*>(screen.get())) {
                    tutorial->Init(manager, manager);
                }
            }
            manager->Init(screens);
            for (const auto& screen : screens) {
                if (auto* user = dynamic_cast<IUsesScreenManager*>(screen.get())) {
                    user->SetScreenManager(manager);
                }
            }
            return manager;
        })
        .NonLazy();
}

}  // namespace Quorvel::UiImplementation
