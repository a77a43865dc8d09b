#include "UiImplementation/UiControllersInstaller.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Hotkeys/HotkeyAction.h"
#include "UITools/ExtendableButton.h"
#include "UITools/LocalizedText.h"
#include "UITools/TextReveal.h"
#include "UiImplementation/AchievementsWindow.h"
#include "UiImplementation/Announcements/AnnouncementView.h"
#include "UiImplementation/ConfirmationGroup.h"
#include "UiImplementation/HotkeyRebindWindow.h"
#include "UiImplementation/IntroWindow.h"
#include "UiImplementation/MainMenuWindow.h"
#include "UiImplementation/NewsletterWindow.h"
#include "UiImplementation/OptionsScreen.h"
#include "UiImplementation/SuperpowerSelectionWindow.h"
#include "UiImplementation/SuperweaponSelectionWindow.h"
#include "UiImplementation/TutorialWindow.h"
#include "UiImplementation/Widgets/DoomsdayClock.h"
#include "UiImplementation/Windows/GameEndingWindow.h"
#include "UiImplementation/Windows/GamePauseWindow.h"
#include "UiImplementation/Windows/GameWindow.h"
#include "UiImplementation/Windows/ResearchWindow.h"
#include "UiSystem/Framework/FadeTransition.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Toggle.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using nlohmann::json;
using PlatformUtils::PreprocessorSymbols;
using Utilities::Logging::QuorLog;

namespace {

// What a template says wrong, with where.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The layout every screen is authored in, scaled to the window.
constexpr glm::vec2 REFERENCE_RESOLUTION{1280.0f, 720.0f};

std::shared_ptr<const json> ReadJson(const std::filesystem::path& file, std::string& error) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) {
        error = "it is not a file";
        return nullptr;
    }
    std::ifstream in(file);
    auto values = json::parse(in, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        error = "it is not a JSON object";
        return nullptr;
    }
    return std::make_shared<const json>(std::move(values));
}

const json* Member(const json& values, const char* key, json::value_t type, const std::string& where,
                   bool required = false) {
    if (!values.contains(key)) {
        if (required) {
            throw TemplateError(where + " has no \"" + key + "\"");
        }
        return nullptr;
    }
    const json& member = values[key];
    const bool numberWanted = type == json::value_t::number_float;
    if (numberWanted ? !member.is_number() : member.type() != type) {
        throw TemplateError(where + "'s \"" + key + "\" is not of the expected kind");
    }
    return &member;
}

float Number(const json& values, const char* key, float fallback, const std::string& where) {
    const json* member = Member(values, key, json::value_t::number_float, where);
    if (!member) {
        return fallback;
    }
    const float value = member->get<float>();
    if (!std::isfinite(value)) {
        throw TemplateError(where + "'s \"" + key + "\" is not a finite number");
    }
    return value;
}

glm::vec2 Vector(const json& values, const char* key, glm::vec2 fallback, const std::string& where) {
    const json* member = Member(values, key, json::value_t::array, where);
    if (!member) {
        return fallback;
    }
    if (member->size() != 2 || !(*member)[0].is_number() || !(*member)[1].is_number()) {
        throw TemplateError(where + "'s \"" + key + "\" is not two numbers");
    }
    const glm::vec2 value((*member)[0].get<float>(), (*member)[1].get<float>());
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw TemplateError(where + "'s \"" + key + "\" is not two finite numbers");
    }
    return value;
}

std::string Text(const json& values, const char* key, const std::string& where, bool required = false) {
    const json* member = Member(values, key, json::value_t::string, where, required);
    return member ? member->get<std::string>() : std::string();
}

bool Flag(const json& values, const char* key, bool fallback, const std::string& where) {
    const json* member = Member(values, key, json::value_t::boolean, where);
    return member ? member->get<bool>() : fallback;
}

// A button and what it asks its screen to do.
struct Binding {
    Engine::UI::Button* Button;
    std::string Operation;
    json Argument;
};

// A built screen object: the nodes by name and the buttons' operations.
struct Built {
    std::vector<Binding> Bindings;
    std::vector<std::pair<std::string, Engine::GameObject*>> Named;
    Engine::GameObject* Find(const std::string& name) const {
        for (const auto& [n, object] : Named) {
            if (n == name) {
                return object;
            }
        }
        return nullptr;
    }
};

void BuildContent(Engine::GameObject& object, const json& node, const std::string& where,
                  const ScreenServices& services, Built& built);

void BuildChildren(Engine::GameObject& object, const json& node, const std::string& where,
                   const ScreenServices& services, Built& built) {
    const json* children = Member(node, "children", json::value_t::array, where);
    if (!children) {
        return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        const json& child = (*children)[i];
        const std::string childWhere = where + "/" + std::to_string(i);
        if (!child.is_object()) {
            throw TemplateError(childWhere + " is not a node");
        }
        auto childObject = object.CreateChild(Text(child, "name", childWhere, true));
        auto& rect = childObject->AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchors(Vector(child, "anchorMin", {0.5f, 0.5f}, childWhere),
                        Vector(child, "anchorMax", {0.5f, 0.5f}, childWhere));
        rect.SetPivot(Vector(child, "pivot", {0.5f, 0.5f}, childWhere));
        rect.SetAnchoredPosition(Vector(child, "position", {0.0f, 0.0f}, childWhere));
        rect.SetSize(Vector(child, "size", {100.0f, 100.0f}, childWhere));
        BuildContent(*childObject, child, childWhere + " (" + childObject->Name() + ")", services, built);
    }
}

glm::vec4 PaletteColor(const ScreenServices& services, const std::string& id) {
    return services.Palette ? services.Palette->GetColor(id) : ColorPalette::ColorPalettePreset::Fallback;
}

void BuildContent(Engine::GameObject& object, const json& node, const std::string& where,
                  const ScreenServices& services, Built& built) {
    built.Named.emplace_back(object.Name(), &object);
    if (const json* image = Member(node, "image", json::value_t::object, where)) {
        auto& graphic = object.AddComponent<Engine::UI::Image>();
        graphic.SetColor(PaletteColor(services, Text(*image, "color", where + " image", true)));
        graphic.SetRaycastTarget(Flag(*image, "raycastTarget", true, where + " image"));
    }
    if (const json* button = Member(node, "button", json::value_t::object, where)) {
        auto& control = object.AddComponent<UITools::ExtendableButton>();
        const auto colors = Text(*button, "colors", where + " button");
        if (!colors.empty() && services.Palette) {
            control.SetColors(services.Palette->GetColorBlock(colors));
        }
        const auto operation = Text(*button, "onClick", where + " button");
        if (!operation.empty()) {
            built.Bindings.push_back({&control, operation, button->value("argument", json())});
        }
    }
    if (const json* group = Member(node, "toggleGroup", json::value_t::object, where)) {
        object.AddComponent<Engine::UI::ToggleGroup>().SetAllowSwitchOff(
            Flag(*group, "allowSwitchOff", false, where + " toggle group"));
    }
    BuildChildren(object, node, where, services, built);
    if (const json* toggle = Member(node, "toggle", json::value_t::object, where)) {
        auto& control = object.AddComponent<Engine::UI::Toggle>();
        const auto colors = Text(*toggle, "colors", where + " toggle");
        if (!colors.empty() && services.Palette) {
            control.SetColors(services.Palette->GetColorBlock(colors));
        }
        const auto checkmark = Text(*toggle, "checkmark", where + " toggle");
        if (!checkmark.empty()) {
            auto* mark = built.Find(checkmark);
            auto* graphic = mark ? mark->GetComponent<Engine::UI::Graphic>() : nullptr;
            if (!graphic) {
                throw TemplateError(where + "'s checkmark " + checkmark + " is not a graphic below it");
            }
            control.SetCheckmark(graphic);
        }
        if (const auto group = Text(*toggle, "group", where + " toggle"); !group.empty()) {
            auto* holder = built.Find(group);
            auto* members = holder ? holder->GetComponent<Engine::UI::ToggleGroup>() : nullptr;
            if (!members) {
                throw TemplateError(where + "'s toggle group " + group + " is not a toggle group above it");
            }
            control.SetGroup(members);
        }
        object.AddComponent<UITools::CommandToggle>();
    }
    if (const json* field = Member(node, "inputField", json::value_t::object, where)) {
        auto& control = object.AddComponent<Engine::UI::InputField>();
        const auto colors = Text(*field, "colors", where + " input field");
        if (!colors.empty() && services.Palette) {
            control.SetColors(services.Palette->GetColorBlock(colors));
        }
        control.SetCharacterLimit(static_cast<int>(Number(*field, "limit", 0.0f, where + " input field")));
        auto part = [&](const char* key) -> Engine::GameObject* {
            const auto name = Text(*field, key, where + " input field");
            auto* found = name.empty() ? nullptr : built.Find(name);
            if (!name.empty() && !found) {
                throw TemplateError(where + "'s input field names no node " + name);
            }
            return found;
        };
        if (auto* text = part("text")) {
            control.SetTextLabel(text->GetComponent<Engine::UI::Label>());
        }
        if (auto* placeholder = part("placeholder")) {
            control.SetPlaceholder(placeholder->GetComponent<Engine::UI::Graphic>());
        }
        if (auto* caret = part("caret")) {
            control.SetCaret(caret->GetComponent<Engine::UI::Image>());
        }
    }
    if (const json* label = Member(node, "label", json::value_t::object, where)) {
        auto& text = object.AddComponent<Engine::UI::Label>();
        if (services.Font && !services.Font->Empty()) {
            text.SetFontFamily(services.Font);
        }
        text.SetFontSize(Number(*label, "size", 18.0f, where + " label"));
        text.SetColor(PaletteColor(services, Text(*label, "color", where + " label", true)));
        const auto align = Text(*label, "align", where + " label");
        text.SetAlignment(align == "left"    ? Engine::UI::HorizontalAlignment::Left
                          : align == "right" ? Engine::UI::HorizontalAlignment::Right
                                             : Engine::UI::HorizontalAlignment::Center,
                          Engine::UI::VerticalAlignment::Middle);
        // A label without a term shows what its screen writes (a count, a formatted line).
        if (auto term = Text(*label, "term", where + " label"); !term.empty()) {
            object.AddComponent<UITools::LocalizedText>(std::move(term), services.Localization);
        }
    }
}

// The authored transition: a private fade, or none (the shared instant one).
std::shared_ptr<UiSystem::UiTransition> Transition(const json& values, const char* key, bool fadeOut,
                                                   const ScreenServices& services) {
    const json* member = Member(values, key, json::value_t::object, "the template");
    if (!member) {
        return nullptr;
    }
    const float duration = Number(*member, "fade", 0.0f, std::string("the template's ") + key);
    if (!(duration > 0.0f)) {
        return nullptr;
    }
    auto fade = std::make_shared<UiSystem::FadeTransition>(duration, fadeOut);
    fade->Construct(services.Loop);
    return fade;
}

UiSystem::WindowProperties AuthoredProperties(const json& values) {
    UiSystem::WindowProperties properties;
    const json* authored = Member(values, "properties", json::value_t::object, "the template");
    if (!authored) {
        return properties;
    }
    properties.SetHideOnForegroundLost(Flag(*authored, "hideOnForegroundLost", true, "the properties"));
    properties.SetIsPopup(Flag(*authored, "isPopup", false, "the properties"));
    const auto behaviour = Text(*authored, "showBehaviour", "the properties");
    if (behaviour == "Enqueue") {
        properties.SetWindowQueueShowBehaviour(UiSystem::WindowShowBehaviour::Enqueue);
    } else if (!behaviour.empty() && behaviour != "ForceForeground") {
        throw TemplateError("the show behaviour " + behaviour + " is neither ForceForeground nor Enqueue");
    }
    return properties;
}

template <class T>
std::shared_ptr<T> Shared(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

// The screen's creation step, with its id.
template <class T>
std::shared_ptr<UiSystem::IUiController> Created(T& screen, const std::string& id) {
    screen.SetId(id);
    screen.Create();
    return Shared(screen);
}

std::weak_ptr<Engine::UI::Label> LabelOf(const Built& built, const std::string& name) {
    auto* object = built.Find(name);
    auto* label = object ? object->GetComponent<Engine::UI::Label>() : nullptr;
    if (!label) {
        throw TemplateError("it has no label named " + name);
    }
    return Shared(*label);
}

// The rebinding window over its buttons: the nodes "Rebind_<action>" (a button with a "Key"
// label below it), in action order.
HotkeyRebindWindow& RebindWindow(Engine::GameObject& root, const Built& built, const ScreenServices& services,
                                 const std::string& pressKeyTerm, const std::string& normal,
                                 const std::string& error) {
    std::vector<HotkeyRebindButton*> buttons;
    for (std::size_t i = 1; i < Hotkeys::HotkeyActionCount; ++i) {
        auto* node = built.Find("Rebind_" + std::string(Hotkeys::HotkeyActionNames[i]));
        if (!node) {
            continue;
        }
        auto* key = built.Find("Rebind_" + std::string(Hotkeys::HotkeyActionNames[i]) + "_Key");
        auto* button = node->GetComponent<Engine::UI::Button>();
        if (!button || !key || !key->GetComponent<Engine::UI::Label>()) {
            throw TemplateError("its rebind button " + node->Name() + " has no button or no key label");
        }
        buttons.push_back(&node->AddComponent<HotkeyRebindButton>(
            static_cast<Hotkeys::HotkeyAction>(i), button, key->GetComponent<Engine::UI::Label>()));
    }
    HotkeyRebindWindow::Services s;
    s.Config = services.Hotkeys;
    s.Loop = services.Loop;
    s.Options = services.Options;
    s.Input = services.Input;
    s.Localization = services.Localization;
    s.Events = services.Events;
    if (services.Palette) {
        s.NormalColor = services.Palette->GetColorBlock(normal);
        s.ErrorColor = services.Palette->GetColorBlock(error);
    }
    return root.AddComponent<HotkeyRebindWindow>(pressKeyTerm, std::move(s), std::move(buttons));
}

// The component T on the node of that name.
template <class T>
std::weak_ptr<T> PartOf(const Built& built, const std::string& name) {
    auto* object = built.Find(name);
    auto* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) {
        throw TemplateError("it has no node named " + name + " with the part its screen needs");
    }
    return Shared(*part);
}

std::weak_ptr<Engine::GameObject> NodeOf(const Built& built, const std::string& name) {
    auto* object = built.Find(name);
    if (!object) {
        throw TemplateError("it has no node named " + name);
    }
    return object->shared_from_this();
}

// The HUD's ability button on the node `name`, with its "<name>Fill" bar and "<name>Text".
template <class TButton, class... Extra>
std::weak_ptr<TButton> AbilityButtonOn(const Built& built, const std::string& name, Extra&&... extra) {
    auto* object = built.Find(name);
    if (!object) {
        throw TemplateError("it has no node named " + name);
    }
    auto& button = object->AddComponent<TButton>(
        PartOf<Engine::UI::Button>(built, name), PartOf<Engine::UI::Image>(built, name + "Fill"),
        PartOf<UITools::LocalizedText>(built, name + "Text"), std::forward<Extra>(extra)...);
    return Shared(button);
}

// The announcement banner on the node `name` (none when the template has no such node): its
// "<name>Header" and "<name>Content" labels and "<name>Icon" image; the content is revealed
// letter by letter in real time. The banner's node gets its own canvas group.
std::weak_ptr<Announcements::AnnouncementView> BannerOn(const Built& built, const std::string& name,
                                                        const json& settings,
                                                        const ScreenServices& services) {
    auto* object = built.Find(name);
    if (!object) {
        return {};
    }
    Announcements::AnnouncementView::Parts parts;
    parts.Group = object->GetComponent<Engine::UI::CanvasGroup>();
    if (!parts.Group) {
        parts.Group = &object->AddComponent<Engine::UI::CanvasGroup>();
    }
    parts.Header = LabelOf(built, name + "Header").lock().get();
    parts.Content = LabelOf(built, name + "Content").lock().get();
    parts.Icon = PartOf<Engine::UI::Image>(built, name + "Icon").lock().get();
    parts.PauseTime = Number(settings, "bannerPauseTime", parts.PauseTime, "the values");
    parts.FadeTime = Number(settings, "bannerFadeTime", parts.FadeTime, "the values");
    UITools::TextReveal::Settings reveal;
    reveal.LetterChangeTime = 0.02f;
    parts.Reveal =
        &built.Find(name + "Content")
             ->AddComponent<UITools::TextReveal>(
                 reveal, UITools::TextReveal::Services{services.Dispatcher, services.Loop,
                                                       services.LettersSfx, services.Localization, nullptr});
    auto& banner = object->AddComponent<Announcements::AnnouncementView>(parts);
    banner.Init(services.Loop, nullptr);
    return Shared(banner);
}

Engine::UI::Label* OptionalLabel(const Built& built, const std::string& name) {
    auto* object = built.Find(name);
    return object ? object->GetComponent<Engine::UI::Label>() : nullptr;
}

Engine::UI::Image* OptionalImage(const Built& built, const std::string& name) {
    auto* object = built.Find(name);
    return object ? object->GetComponent<Engine::UI::Image>() : nullptr;
}

std::weak_ptr<Engine::GameObject> OptionalNode(const Built& built, const std::string& name) {
    auto* object = built.Find(name);
    return object ? object->weak_from_this() : std::weak_ptr<Engine::GameObject>();
}

GameEndingWindow& MakeEndingWindow(const json& settings, Engine::GameObject& root, const Built& built,
                                   const ScreenServices& services) {
    GameEndingWindow::Parts parts;
    parts.CountryIcon = OptionalImage(built, "CountryIcon");
    parts.Superpower = LabelOf(built, "Superpower").lock().get();
    parts.EnemyCount = LabelOf(built, "EnemyCount").lock().get();
    parts.ResultText = LabelOf(built, "ResultText").lock().get();
    const auto row = [&](const std::string& name) {
        return TextSliderPair{LabelOf(built, name + "Text").lock().get(),
                              PartOf<Engine::UI::Image>(built, name + "Fill").lock().get()};
    };
    parts.NationsDestroyed = row("NationsDestroyed");
    parts.Casualties = row("Casualties");
    parts.MegatonsUsed = row("MegatonsUsed");
    parts.TimePlayedText = LabelOf(built, "TimePlayedText").lock().get();
    parts.UnlockText = LabelOf(built, "UnlockText").lock().get();
    parts.HardcoreBadge = OptionalNode(built, "HardcoreBadge");
    parts.UnlockedString = Text(settings, "unlockedString", "the values");
    parts.WinText = Text(settings, "winText", "the values");
    parts.LoseText = Text(settings, "loseText", "the values");
    if (auto* ads = built.Find("WatchAds")) {
        parts.WatchAdsButton = Shared(ads->AddComponent<UITools::CommandButton>());
    }
    parts.HiddenMessage =
        HiddenMessageWidget({OptionalNode(built, "UnlockMessage"), OptionalLabel(built, "LetterText"),
                             OptionalLabel(built, "MessageText")});
    parts.Banner = BannerOn(built, "Banner", settings, services);
    parts.MenuParent = OptionalNode(built, "Menu");
    parts.WhiteoutImage = OptionalNode(built, "Whiteout");
    return root.AddComponent<GameEndingWindow>(std::move(parts), services.Localization, services.Icons);
}

TrueEndingWindow& MakeTrueEndingWindow(const json& settings, Engine::GameObject& root, const Built& built,
                                       const ScreenServices& services) {
    TrueEndingWindow::Parts parts;
    parts.BackButton = NodeOf(built, "Back");
    auto* text = built.Find("Text");
    if (!text || !text->GetComponent<Engine::UI::Label>()) {
        throw TemplateError("it has no label named Text");
    }
    UITools::TextReveal::Settings reveal;
    reveal.LetterChangeTime = Number(settings, "letterChangeTime", 0.03f, "the values");
    parts.Text = &text->AddComponent<UITools::TextReveal>(
        reveal, UITools::TextReveal::Services{services.Dispatcher, services.Loop, services.LettersSfx,
                                              services.Localization, nullptr});
    parts.Banner = BannerOn(built, "Banner", settings, services);
    return root.AddComponent<TrueEndingWindow>(std::move(parts));
}

GameWindow& MakeGameWindow(const json& settings, Engine::GameObject& root, const Built& built,
                           const ScreenServices& services) {
    GameWindow::Parts parts;
    parts.NextWindowId = Text(settings, "nextWindow", "the values");
    const auto colour = [&](const char* key, const char* fallback) {
        const auto id = Text(settings, key, "the values");
        return id.empty() ? std::string(fallback) : id;
    };
    auto dravel = AbilityButtonOn<DravelButton>(
        built, "Dravel", PartOf<Engine::UI::Image>(built, "DravelLock"),
        PartOf<Engine::UI::Image>(built, "DravelIcon"), colour("activeColor", "Hud.Active"),
        colour("disabledColor", "Hud.Disabled"));
    parts.Scan = AbilityButtonOn<AbilityButton>(built, "Scan");
    const auto superweapon = [&](const std::string& name) {
        auto button = AbilityButtonOn<SuperweaponButton>(
            built, name, PartOf<Engine::UI::Image>(built, name + "Lock"),
            PartOf<Engine::UI::Image>(built, name + "Icon"), colour("activeColor", "Hud.Active"),
            colour("inactiveColor", "Hud.Inactive"));
        if (services.Palette) {
            button.lock()->Init(services.SuperweaponIcons, *services.Palette);
        }
        return button;
    };
    parts.Superweapon1 = superweapon("Superweapon1");
    parts.Superweapon2 = superweapon("Superweapon2");
    if (services.Palette) {
        dravel.lock()->Init(*services.Palette);
    }
    parts.Dravel = dravel;
    parts.Diplomacy = PartOf<Engine::UI::Button>(built, "Diplomacy");
    parts.FastForward = PartOf<UITools::CommandToggle>(built, "FastForward");
    parts.FastForwardPanel = NodeOf(built, "FastForwardPanel");
    auto* summary = built.Find("Summary");
    if (!summary) {
        throw TemplateError("it has no node named Summary");
    }
    auto& widget = summary->AddComponent<DiplomacySummaryWidget>();
    if (services.Palette) {
        widget.Init(services.Palette->GetColor("Hud.NoTreaty"), services.Palette->GetColor("Hud.Dead"));
    }
    parts.Summary = Shared(widget);
    parts.RegularAnnouncement = BannerOn(built, "RegularAnnouncement", settings, services);
    parts.MajorAnnouncement = BannerOn(built, "MajorAnnouncement", settings, services);
    return root.AddComponent<GameWindow>(std::move(parts));
}

GamePauseWindow& MakePauseWindow(const json& settings, Engine::GameObject& root, const Built& built,
                                 const ScreenServices& services) {
    auto* clock = built.Find("Clock");
    if (!clock) {
        throw TemplateError("it has no node named Clock");
    }
    DoomsdayClock::Authored authored;
    authored.HandEulerRange = Vector(settings, "handEulerRange", {90.0f, 6.0f}, "the values");
    const glm::vec2 minutes = Vector(settings, "minutesRange", {45.0f, 59.0f}, "the values");
    authored.MinutesRange = {static_cast<int>(minutes.x), static_cast<int>(minutes.y)};
    authored.TipRadius = Number(settings, "handRadius", 0.0f, "the values");
    auto& widget =
        clock->AddComponent<DoomsdayClock>(NodeOf(built, "ClockHand"), LabelOf(built, "ClockText"), authored);
    widget.Init(services.ClockProxy);
    return root.AddComponent<GamePauseWindow>();
}

// The research window over its buttons "Research<i>" (i from 0 to "buttonCount" - 1, the id the
// research table's "ButtonId" names), each with "Research<i>Background", "Research<i>Icon",
// "Research<i>Progress" (holding "Research<i>Fill" and "Research<i>Number"), below "Circle",
// whose "Lines" the connectors are drawn on.
ResearchWindow& MakeResearchWindow(const json& settings, Engine::GameObject& root, const Built& built,
                                   const ScreenServices& services) {
    ResearchWindow::Parts parts;
    parts.Name = LabelOf(built, "ResearchName");
    parts.Description = LabelOf(built, "ResearchDescription");
    parts.Start = PartOf<Engine::UI::Button>(built, "Start");
    auto* advert = built.Find("Advert");
    if (!advert || !advert->GetComponent<Engine::UI::Button>()) {
        throw TemplateError("it has no button named Advert");
    }
    parts.Advert = Shared(advert->AddComponent<UITools::CommandButton>());
    parts.Circle = NodeOf(built, "Circle");
    parts.Lines = NodeOf(built, "Lines");
    const auto lineColour = PaletteColor(services, Text(settings, "lineColor", "the values"));
    auto& window = root.AddComponent<ResearchWindow>(std::move(parts), services.Localization, lineColour);
    ResearchButtonData data;
    data.SuperweaponSize = Vector(settings, "superweaponSize", data.SuperweaponSize, "the values");
    data.NonSuperweaponSize = Vector(settings, "nonSuperweaponSize", data.NonSuperweaponSize, "the values");
    ResearchConnectorSettings connector;
    if (const json* authored = Member(settings, "connector", json::value_t::object, "the values")) {
        connector.ForwardConnectionAngleMargin =
            Number(*authored, "forwardAngleMargin", connector.ForwardConnectionAngleMargin, "the connector");
        connector.SideConnectionDistanceMargin =
            Number(*authored, "sideDistanceMargin", connector.SideConnectionDistanceMargin, "the connector");
        connector.SegmentLength =
            Number(*authored, "segmentLength", connector.SegmentLength, "the connector");
        connector.Width = Number(*authored, "width", connector.Width, "the connector");
        connector.MinSideConnectorLength =
            Number(*authored, "minSideLength", connector.MinSideConnectorLength, "the connector");
    }
    const float count = Number(settings, "buttonCount", 0.0f, "the values");
    if (!(count >= 0.0f && count <= 256.0f)) {
        throw TemplateError("the values' \"buttonCount\" is not between 0 and 256");
    }
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const auto name = "Research" + std::to_string(i);
        auto* object = built.Find(name);
        auto* progress = built.Find(name + "Progress");
        if (!object || !progress) {
            throw TemplateError("it has no research button " + name + " with its progress");
        }
        auto& group = progress->AddComponent<Engine::UI::CanvasGroup>();
        group.SetBlocksRaycasts(false);
        auto& view = progress->AddComponent<SharedResearchView>(
            LabelOf(built, name + "Number"), PartOf<Engine::UI::Image>(built, name + "Fill"),
            Vector(settings, "fillRange", {0.0f, 1.0f}, "the values"), Shared(group));
        auto& lines = object->AddComponent<ResearchConnector>(connector);
        ResearchButton::Parts buttonParts;
        buttonParts.Id = i;
        buttonParts.Button = PartOf<Engine::UI::Button>(built, name);
        buttonParts.Outer = PartOf<Engine::UI::Image>(built, name);
        buttonParts.Background = PartOf<Engine::UI::Image>(built, name + "Background");
        buttonParts.Icon = PartOf<Engine::UI::Image>(built, name + "Icon");
        buttonParts.View = Shared(view);
        buttonParts.Connector = Shared(lines);
        auto& button = object->AddComponent<ResearchButton>(std::move(buttonParts));
        button.Init(window, services.Palette.get(), data);
    }
    return window;
}

std::vector<std::string> Names(const json& settings, const char* key) {
    std::vector<std::string> names;
    if (const json* list = Member(settings, key, json::value_t::array, "the values")) {
        for (const auto& entry : *list) {
            if (!entry.is_string()) {
                throw TemplateError(std::string("the values' \"") + key +
                                    "\" hold something other than a name");
            }
            names.push_back(entry.get<std::string>());
        }
    }
    return names;
}

// {"superweapons": [{"weapon": "Trident", "name": term, "description": term, "color": palette id,
// "lockedColor": palette id}, ...]}
std::shared_ptr<const SuperweaponUiDataRepository> SuperweaponEntries(const json& settings,
                                                                      const ScreenServices& services) {
    std::vector<SuperweaponUiData> entries;
    if (const json* list = Member(settings, "superweapons", json::value_t::array, "the values")) {
        for (const auto& entry : *list) {
            if (!entry.is_object()) {
                throw TemplateError("a superweapon entry is not an object");
            }
            const auto name = Text(entry, "weapon", "a superweapon entry", true);
            const auto weapon =
                Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Rockets::WeaponType>(name);
            if (!weapon) {
                throw TemplateError("a superweapon entry names no weapon: " + name);
            }
            entries.push_back({*weapon, Text(entry, "name", name), Text(entry, "description", name),
                               PaletteColor(services, Text(entry, "color", name, true)),
                               PaletteColor(services, Text(entry, "lockedColor", name, true))});
        }
    }
    return std::make_shared<SuperweaponUiDataRepository>(std::move(entries));
}

// The controller the template names, on the screen object; nullptr for a name no screen has.
std::shared_ptr<UiSystem::IUiController> MakeController(const std::string& kind, const json& values,
                                                        Engine::GameObject& root, const Built& built,
                                                        const ScreenServices& services,
                                                        const std::string& id) {
    const json empty = json::object();
    const json* own = Member(values, "values", json::value_t::object, "the template");
    const json& settings = own ? *own : empty;
    if (kind == "IntroWindow") {
        auto& window = root.AddComponent<IntroWindow>(Text(settings, "nextWindow", "the values"),
                                                      services.Loop, services.Input,
                                                      Number(settings, "animationTime", 0.0f, "the values"));
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "MainMenuWindow") {
        MainMenuWindow::Settings menu;
        menu.ZoomTime = Number(settings, "zoomTime", menu.ZoomTime, "the values");
        menu.ZoomDistance = Number(settings, "zoomDistance", menu.ZoomDistance, "the values");
        menu.UnlockTerm = Text(settings, "unlockTerm", "the values");
        for (const auto& step : Names(settings, "tutorialSteps")) {
            const auto page =
                Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Tutorial::TutorialStepId>(step);
            if (!page) {
                throw TemplateError("the tutorial steps name no page " + step);
            }
            menu.TutorialSteps.push_back(*page);
        }
        menu.AdsScaffolding = Names(settings, "adsScaffolding");
        if (auto placeholder = Text(settings, "placeholderWindow", "the values"); !placeholder.empty()) {
            menu.PlaceholderWindow = std::move(placeholder);
        }
        std::function<float()> progress;
        if (services.Achievements) {
            progress = [achievements = services.Achievements] {
                const auto provider = achievements();
                return provider ? provider->AchievementsProgress() : 0.0f;
            };
        }
        auto& window = root.AddComponent<MainMenuWindow>(
            std::move(menu),
            MainMenuWindow::Services{services.Dispatcher, services.TriggerTutorial, std::move(progress),
                                     services.Localization, services.Quit});
        window.BindNodes(root);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "SuperpowerSelectionWindow") {
        SuperpowerSelectionWindow::Settings colours{Text(settings, "lockedColor", "the values", true),
                                                    Text(settings, "unlockedColor", "the values", true),
                                                    Text(settings, "activeColor", "the values", true),
                                                    Text(settings, "pipColor", "the values", true),
                                                    Text(settings, "bonusPipColor", "the values", true),
                                                    Text(settings, "nextWindow", "the values", true)};
        auto& window = root.AddComponent<SuperpowerSelectionWindow>(std::move(colours), services.Palette,
                                                                    services.Localization);
        window.BindNodes(root);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "SuperweaponSelectionWindow") {
        SuperweaponSelectionWindow::Settings look;
        look.DisabledAlpha = Number(settings, "disabledAlpha", look.DisabledAlpha, "the values");
        look.EmptySlotColor = PaletteColor(services, Text(settings, "emptySlotColor", "the values", true));
        auto& window = root.AddComponent<SuperweaponSelectionWindow>(
            look, SuperweaponEntries(settings, services), services.Localization);
        window.BindNodes(root);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "TutorialWindow") {
        auto& window =
            root.AddComponent<TutorialWindow>(services.Pause, services.TutorialSteps, services.Localization);
        window.BindNodes(root);
        return Created(window, id);
    }
    if (kind == "NewsletterWindow") {
        NewsletterWindow::Look look;
        look.BlinkTime = Number(settings, "blinkTime", look.BlinkTime, "the values");
        if (auto blink = Text(settings, "blinkColor", "the values"); !blink.empty()) {
            look.BlinkColor = PaletteColor(services, blink);
        }
        auto& window = root.AddComponent<NewsletterWindow>(services.Newsletter, look);
        window.BindNodes([&built](const std::string& name) { return built.Find(name); });
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "AchievementsWindow") {
        AchievementsWindow::Settings look;
        look.ProgressTerm = Text(settings, "progressTerm", "the values");
        look.InactiveAlpha = Number(settings, "inactiveAlpha", look.InactiveAlpha, "the values");
        look.HeaderColor = PaletteColor(services, Text(settings, "headerColor", "the values", true));
        look.RowColor = PaletteColor(services, Text(settings, "rowColor", "the values", true));
        look.IconColor = PaletteColor(services, Text(settings, "iconColor", "the values", true));
        look.HeaderHeight = Number(settings, "headerHeight", look.HeaderHeight, "the values");
        look.RowHeight = Number(settings, "rowHeight", look.RowHeight, "the values");
        look.SpacerHeight = Number(settings, "spacerHeight", look.SpacerHeight, "the values");
        look.HeaderFontSize = Number(settings, "headerFontSize", look.HeaderFontSize, "the values");
        look.RowFontSize = Number(settings, "rowFontSize", look.RowFontSize, "the values");
        auto& window = root.AddComponent<AchievementsWindow>(
            std::move(look),
            AchievementsWindow::Services{services.Localization, services.Font, services.Achievements});
        window.BindNodes(root);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "PlaceholderWindow") {
        auto& window = root.AddComponent<PlaceholderWindow>();
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "OptionsWindow") {
        auto& window = OptionsScreen::Build(root, settings, services.Palette.get(), services.OptionsWindow);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "HotkeyRebindWindow") {
        return Created(RebindWindow(root, built, services, Text(settings, "pressKeyTerm", "the values"),
                                    Text(settings, "normalColor", "the values"),
                                    Text(settings, "errorColor", "the values")),
                       id);
    }
    if (kind == "GameWindow") {
        auto& typed = MakeGameWindow(settings, root, built, services);
        typed.SetAuthoredProperties(AuthoredProperties(values));
        return Created(typed, id);
    }
    if (kind == "GamePauseWindow") {
        auto& typed = MakePauseWindow(settings, root, built, services);
        typed.SetAuthoredProperties(AuthoredProperties(values));
        return Created(typed, id);
    }
    if (kind == "GameEndingWindow") {
        auto& typed = MakeEndingWindow(settings, root, built, services);
        const auto base = AuthoredProperties(values);
        Game::Ending::GameEndingProperties authored(Progression::MatchResult{});
        authored.SetWindowQueueShowBehaviour(base.WindowQueueShowBehaviour());
        authored.SetHideOnForegroundLost(base.HideOnForegroundLost());
        authored.SetIsPopup(base.IsPopup());
        typed.SetAuthoredProperties(authored);
        return Created(typed, id);
    }
    if (kind == "TrueEndingWindow") {
        auto& typed = MakeTrueEndingWindow(settings, root, built, services);
        typed.SetAuthoredProperties(AuthoredProperties(values));
        return Created(typed, id);
    }
    if (kind == "ResearchWindow") {
        auto& typed = MakeResearchWindow(settings, root, built, services);
        typed.SetAuthoredProperties(AuthoredProperties(values));
        return Created(typed, id);
    }
    if (kind == "ConfirmationGroup") {
        return Created(root.AddComponent<ConfirmationGroup>(services.Localization, LabelOf(built, "MainText"),
                                                            LabelOf(built, "Option1Text"),
                                                            LabelOf(built, "Option2Text")),
                       id);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<UiSystem::IUiController> UiControllersInstaller::CreateScreen(
    const json& values, const std::string& name, Engine::GameObject& parent, const ScreenServices& services) {
    std::shared_ptr<Engine::GameObject> root;
    try {
        const auto kind = Text(values, "controller", "the template");
        const auto id = Text(values, "id", "the template", true);
        const json* node = Member(values, "root", json::value_t::object, "the template", true);
        root = parent.CreateChild(name);
        root->AddComponent<Engine::UI::RectTransform>().StretchToParent();
        root->AddComponent<Engine::UI::Canvas>().SetReferenceResolution(REFERENCE_RESOLUTION);
        root->AddComponent<Engine::UI::CanvasGroup>();
        Built built;
        BuildContent(*root, *node, "the root", services, built);
        auto controller = MakeController(kind, values, *root, built, services, id);
        if (!controller) {
            QuorLog::Warning("Screen doesn't contain a UiController! Skipping " + name);
            root->Destroy();
            return nullptr;
        }
        std::weak_ptr<UiSystem::IUiController> weak = controller;
        for (const auto& binding : built.Bindings) {
            binding.Button->Clicked().Add([weak, operation = binding.Operation, argument = binding.Argument] {
                auto live = weak.lock();
                auto* target = dynamic_cast<IScreenOperations*>(live.get());
                if (target && !target->Invoke(operation, argument)) {
                    QuorLog::Error("The screen " + live->Id() + " has no operation " + operation);
                }
            });
        }
        auto defaults = controller->GetDefaultTransitions();
        defaults[0] = Transition(values, "enter", false, services);
        defaults[1] = Transition(values, "exit", true, services);
        controller->SetDefaultTransitions(defaults);
        root->SetActive(false);
        return controller;
    } catch (const std::exception& failure) {
        QuorLog::Error("The screen template " + name + " cannot be read (" + failure.what() +
                       "); that screen is left out");
        if (root) {
            root->Destroy();
        }
        return nullptr;
    }
}

std::vector<std::shared_ptr<UiSystem::IUiController>> UiControllersInstaller::CreateScreens(
    Engine::GameObject& parent, const ScreenServices& services) const {
    std::vector<std::shared_ptr<UiSystem::IUiController>> screens;
    std::string error;
    auto settings = ReadJson(folder_ / "UiSettings.json", error);
    if (!settings) {
        QuorLog::Error("The screen list " + (folder_ / "UiSettings.json").string() + " cannot be read (" +
                       error + "); the game has no screens");
        return screens;
    }
    const json* chosen = nullptr;
    if (settings->contains("setups") && (*settings)["setups"].is_array()) {
        for (const auto& setup : (*settings)["setups"]) {
            if (!setup.is_object() || !setup.contains("useWithSymbols") ||
                !setup["useWithSymbols"].is_array()) {
                continue;
            }
            PreprocessorSymbols symbols = PreprocessorSymbols::None;
            for (const auto& symbol : setup["useWithSymbols"]) {
                const auto name = symbol.is_string() ? symbol.get<std::string>() : std::string();
                symbols = symbols | (name == "Dev"       ? PreprocessorSymbols::Dev
                                     : name == "Free"    ? PreprocessorSymbols::Free
                                     : name == "Premium" ? PreprocessorSymbols::Premium
                                     : name == "Steam"   ? PreprocessorSymbols::Steam
                                                         : PreprocessorSymbols::None);
            }
            if (PlatformUtils::HasAny(symbols, flags_)) {
                chosen = &setup;
                break;
            }
        }
    }
    if (!chosen) {
        QuorLog::Error("Found no UI setup for the current build configuration");
        return screens;
    }
    const json empty = json::array();
    const json& list =
        chosen->contains("screens") && (*chosen)["screens"].is_array() ? (*chosen)["screens"] : empty;
    for (const auto& entry : list) {
        if (!entry.is_string()) {
            QuorLog::Error("The screen list names a screen by something other than its file; left out");
            continue;
        }
        const auto file = folder_ / entry.get<std::string>();
        const auto name = file.stem().string();
        auto values = ReadJson(file, error);
        if (!values) {
            QuorLog::Error("The screen template " + file.string() + " cannot be read (" + error +
                           "); that screen is left out");
            continue;
        }
        if (auto screen = CreateScreen(*values, name, parent, services)) {
            screens.push_back(std::move(screen));
        }
    }
    return screens;
}

}  // namespace Quorvel::UiImplementation
