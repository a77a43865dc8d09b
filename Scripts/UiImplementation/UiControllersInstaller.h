#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Achievements/IAchievementsListProvider.h"
#include "Audio/ILettersSFXPlayer.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Options/OptionsWindow.h"
#include "PersistentData/PersistentProgressionData.h"
#include "PlatformUtils/PreprocessorSymbols.h"
#include "Tutorial/TutorialStepsRepository.h"
#include "UiImplementation/NewsletterWindow.h"
#include "UiSystem/Framework/IUiController.h"
#include "UiSystem/Framework/UiTransition.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/UI/Font.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/TimeControl/IPause.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Hotkeys {
class HotkeyConfig;
}
namespace Quorvel::Engine::UI {
class EventSystem;
}
namespace Quorvel::Game::PersistentData {
class IOptionsContainer;
}
namespace Quorvel::UITools {
class IconLibrary;
}
namespace Quorvel::Superpowers {
class ISuperpowersReader;
}

namespace Quorvel::NewsBulletin {
class INewsProvider;
}
namespace Quorvel::CrossPromotion {
class IVelmorPromo;
}

namespace Quorvel::UiImplementation {

namespace Credits {
class CreditsContentProxy;
}
class SuperweaponIconsRepository;
class DoomsdayClockProxy;

// What the screens' templates are built with.
struct ScreenServices {
    std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> Palette;
    // May be null or empty: labels then draw with the default font.
    std::shared_ptr<const Engine::UI::FontFamily> Font;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
    std::shared_ptr<const Engine::Input> Input;
    // The options window's services (without the options or the display it is left out).
    Options::OptionsWindowServices OptionsWindow;
    // The key bindings the rebinding window edits and the options it writes them to (may be null).
    std::shared_ptr<Hotkeys::HotkeyConfig> Hotkeys;
    std::shared_ptr<Game::PersistentData::IOptionsContainer> Options;
    // The UI's event system, whose selection a screen may clear (may be null).
    std::shared_ptr<Engine::UI::EventSystem> Events;
    // The in-game screens' services; either may be null (the widgets then show nothing of them).
    std::shared_ptr<const SuperweaponIconsRepository> SuperweaponIcons;
    std::shared_ptr<DoomsdayClockProxy> ClockProxy;
    // What the menu windows use; each may be missing (tests of single screens).
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Dispatcher{};
    std::shared_ptr<Quor::QuorTime::TimeControl::IPause> Pause{};
    std::function<void(Tutorial::TutorialStepId)> TriggerTutorial{};
    std::shared_ptr<const Tutorial::TutorialStepsRepository> TutorialSteps{};
    std::function<void()> Quit{};
    std::shared_ptr<Audio::ILettersSFXPlayer> LettersSfx;
    // The newsletter window's: the submitter, the progression and the analytics (each may be null).
    NewsletterWindow::Services Newsletter{};
    // The ending window's superpower emblem comes from it; may be null.
    std::shared_ptr<const UITools::IconLibrary> Icons;
    // The achievements by category, asked whenever they are shown; may be empty.
    std::function<std::shared_ptr<const Achievements::IAchievementsListProvider>()> Achievements{};
    // The diplomacy window's buttons show the superpowers' names and emblems from it; may be null.
    std::shared_ptr<const Superpowers::ISuperpowersReader> Superpowers{};
    // The frame clock the scroll animations step by; the stored progression (the hub's
    // faction); the platform's URL opener (true when it took the address); the news source; the
    // credits content; the cross-promotion rule. Each may be missing.
    std::shared_ptr<const Engine::FrameLoop> Frames{};
    std::shared_ptr<PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>>
        Progression{};
    std::function<bool(const std::string&)> OpenUrl{};
    std::shared_ptr<NewsBulletin::INewsProvider> News{};
    std::shared_ptr<const Credits::CreditsContentProxy> Credits{};
    std::shared_ptr<CrossPromotion::IVelmorPromo> VelmorPromo{};
};

// Creates every screen of the build's screen list from its authored template: a screen
// object (canvas, canvas group, nodes with images, labels by term key and buttons, colours by
// palette id) with its controller, its transitions prepared (each screen its own copy of an
// authored fade, the shared instant one otherwise) and switched off until shown. A template
// that cannot be read is logged and that screen left out.
//
// The screen list (UiSettings.json): {"setups": [{"useInEditor": false, "useWithSymbols":
// ["Premium"], "screens": ["Screens/Intro.json", ...]}]}; the first setup that shares a flag
// with the build's is used. A template: {"controller": "IntroWindow", "id": "Intro",
// "properties": {"hideOnForegroundLost": true, "showBehaviour": "Enqueue", "isPopup": false},
// "enter": {"fade": 0.3}, "exit": {"fade": 0.2}, "values": {...}, "root": {node}}; a node:
// {"name", "anchorMin", "anchorMax", "pivot", "position", "size", "image": {"color"},
// "label": {"term", "size", "color", "align"}, "button": {"colors", "onClick", "argument"},
// "toggle": {"colors", "checkmark": "<child node>", "group": "<node above with a toggleGroup>"},
// "toggleGroup": {"allowSwitchOff"}, "inputField": {"colors", "limit", "text": "<child label>",
// "placeholder": "<child graphic>", "caret": "<image below the text>"}, "scroll": {"content":
// "<child node>"} (a vertical scroll view clipped to the node), "layout": {"spacing", "padding"} (a
// column), "ring": {"outer", "inner"} (a ring of rounded panels), "rounded": {"color", "ring":
// "<node>", "sideCut", "cuts", "outline", "outlineColor", "outlineSize", "inverse"} (a panel cut to
// that ring), "children": [...]}. A label without a term shows what its screen writes.
class UiControllersInstaller {
public:
    UiControllersInstaller(std::filesystem::path uiFolder, PlatformUtils::PreprocessorSymbols flags)
        : folder_(std::move(uiFolder)), flags_(flags) {}

    // The screens, built under `parent` and switched off, in list order.
    std::vector<std::shared_ptr<UiSystem::IUiController>> CreateScreens(Engine::GameObject& parent,
                                                                        const ScreenServices& services) const;

    // One screen from its template, or nullptr (logged).
    static std::shared_ptr<UiSystem::IUiController> CreateScreen(const nlohmann::json& values,
                                                                 const std::string& name,
                                                                 Engine::GameObject& parent,
                                                                 const ScreenServices& services);

private:
    std::filesystem::path folder_;
    PlatformUtils::PreprocessorSymbols flags_;
};

}  // namespace Quorvel::UiImplementation
