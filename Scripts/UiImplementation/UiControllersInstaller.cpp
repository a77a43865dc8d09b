/*
 * Turns JSON screen templates into window controllers that start hidden. CreateScreens reads the
 * settings list, picks a setup by the build's flags and passes each listed template to
 * CreateScreen, which builds the node tree, joins the parts that refer to each other by name,
 * makes the controller and wires the buttons to it. The index of nodes by name, filled while the
 * tree is built, is what the joining step and the controller builders search. The helpers throw on
 * a malformed template; CreateScreen catches that, destroys the partial tree and gives up that one
 * screen, so the others still load.
 */
#include "UiImplementation/UiControllersInstaller.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Hotkeys/HotkeyAction.h"
#include "NewsBulletin/NewsBulletinView.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UITools/CommandSelectable.h"
#include "UITools/ExtendableButton.h"
#include "UITools/IconLibrary.h"
#include "UITools/LocalizedText.h"
#include "UITools/RoundedUI.h"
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
#include "UiImplementation/Windows/Credits/CreditsWindow.h"
#include "UiImplementation/Windows/CrossPromotionWindow.h"
#include "UiImplementation/Windows/DiplomacyWindow.h"
#include "UiImplementation/Windows/GameEndingWindow.h"
#include "UiImplementation/Windows/GamePauseWindow.h"
#include "UiImplementation/Windows/GameWindow.h"
#include "UiImplementation/Windows/MainMenu/SocialHub.h"
#include "UiImplementation/Windows/ResearchWindow.h"
#include "UiSystem/Framework/FadeTransition.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using nlohmann::json;
using PlatformUtils::PreprocessorSymbols;
using Utilities::Logging::QuorLog;

using Credits::CreditsWindow;

namespace {

// What a template says wrong, with where.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The layout every screen is authored in, scaled to the window.
constexpr glm::vec2 REFERENCE_RESOLUTION{1280.0f, 720.0f};

// Reports trouble through `error` and a null result instead of throwing. The error_code overload
// of is_regular_file answers false for a path that cannot be examined, and the last argument of
// json::parse turns parse exceptions off, so malformed or empty text comes back as a discarded
// value. `error` is written only on failure, so it has a meaning only right after a null result.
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

// Finds a member and checks its JSON kind. An absent optional key gives null, which the callers
// turn into their fallback, but a key that is present with the wrong kind throws even when it is
// optional, so an authored null is an error and not the same as leaving the key out. The pointer
// leads into `values` and lasts only as long as that object.
const json* Member(const json& values, const char* key, json::value_t type, const std::string& where,
                   bool required = false) {
    if (!values.contains(key)) {
        if (required) {
            throw TemplateError(where + " has no \"" + key + "\"");
        }
        return nullptr;
    }
    const json& member = values[key];
    // The parser stores a whole number such as 18 as an integer kind, not as number_float, so
    // comparing kinds directly would refuse "size": 18 and accept 18.0. Asking for number_float
    // therefore accepts every numeric kind.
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
    // JSON numbers are held as doubles, so 1e39 parses, yet it is beyond the range of a float and
    // normally becomes infinity in the conversion. Stopping it here keeps infinite values out of
    // the layout and out of the range checks and casts that callers make afterwards.
    if (!std::isfinite(value)) {
        throw TemplateError(where + "'s \"" + key + "\" is not a finite number");
    }
    return value;
}

// Takes exactly two numbers: [640, 40] gives {640, 40}, while one number, three entries or a text
// inside the array throws with the key's name. The fallback is used only when the key is absent,
// never to repair a bad value.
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

// An absent optional text and one authored as empty both come back as an empty string, so callers
// that test for emptiness treat the two alike. `required` asks only that the key be present; it
// does not refuse an empty text.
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
    // Borrowed from the node tree and used only while CreateScreen wires the screen up.
    Engine::UI::Button* Button;
    std::string Operation;
    // JSON null when the template gives the button no argument; Invoke receives it in that form.
    json Argument;
};

// A built screen object: the nodes by name and the buttons' operations.
struct Built {
    // Gathered during the build but connected later, because a click handler needs the controller
    // and that exists only once the whole tree does.
    std::vector<Binding> Bindings;
    // Parts that name other nodes, joined once the whole tree exists.
    std::vector<std::pair<UITools::RoundedUI*, std::string>> Rounded;
    std::vector<std::pair<Engine::UI::ScrollRect*, std::string>> Scrolls;
    // Filled as the build enters each node, so a parent comes before its children and an earlier
    // sibling's whole branch before a later sibling. The pointers are borrowed from the tree and
    // must not be used after it is destroyed.
    std::vector<std::pair<std::string, Engine::GameObject*>> Named;
    // Searches from the front and returns the first match, so of two nodes with the same name the
    // one authored earlier wins. Names are compared across the whole screen and not per parent,
    // which is why repeated groups carry a prefix or an index in their names, as in
    // "Research3Icon". During the build it sees only the nodes entered so far.
    Engine::GameObject* Find(const std::string& name) const {
        for (const auto& [n, object] : Named) {
            if (n == name) {
                return object;
            }
        }
        return nullptr;
    }
};

// Declared ahead because BuildChildren and BuildContent call each other for nested nodes.
void BuildContent(Engine::GameObject& object, const json& node, const std::string& where,
                  const ScreenServices& services, Built& built);

// Creates one object per entry, places it and passes it to BuildContent, which returns here for
// that object's own children, so the tree is built depth first and in authored order. Each child
// must be an object with a "name"; anything else throws and ends the build of the whole screen.
void BuildChildren(Engine::GameObject& object, const json& node, const std::string& where,
                   const ScreenServices& services, Built& built) {
    const json* children = Member(node, "children", json::value_t::array, where);
    if (!children) {
        return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        const json& child = (*children)[i];
        // The path grows by index at each level, so an error two levels down may read "the root/0
        // (Panel)/1". The index comes before the name is read, which lets the message point to an
        // entry whose name is missing.
        const std::string childWhere = where + "/" + std::to_string(i);
        if (!child.is_object()) {
            throw TemplateError(childWhere + " is not a node");
        }
        auto childObject = object.CreateChild(Text(child, "name", childWhere, true));
        auto& rect = childObject->AddComponent<Engine::UI::RectTransform>();
        // A node authored with nothing but its name becomes a 100 by 100 box in the middle of its
        // parent: both anchors and the pivot sit at the centre and the offset is zero.
        rect.SetAnchors(Vector(child, "anchorMin", {0.5f, 0.5f}, childWhere),
                        Vector(child, "anchorMax", {0.5f, 0.5f}, childWhere));
        rect.SetPivot(Vector(child, "pivot", {0.5f, 0.5f}, childWhere));
        rect.SetAnchoredPosition(Vector(child, "position", {0.0f, 0.0f}, childWhere));
        rect.SetSize(Vector(child, "size", {100.0f, 100.0f}, childWhere));
        BuildContent(*childObject, child, childWhere + " (" + childObject->Name() + ")", services, built);
    }
}

// Without a palette every request gives the preset's shared fallback colour, so a screen can still
// be built and shown; with one, the answer for an id is left to the palette.
glm::vec4 PaletteColor(const ScreenServices& services, const std::string& id) {
    return services.Palette ? services.Palette->GetColor(id) : ColorPalette::ColorPalettePreset::Fallback;
}

// Adds the parts the node's JSON asks for, in an order that matters. The node is registered first,
// so that what lies below can find it; then come the parts that need nothing beneath them, then
// the children, and only then the toggle and the input field, which look up nodes below them
// straight away. References that may point anywhere in the screen are only noted here and left to
// JoinParts.
void BuildContent(Engine::GameObject& object, const json& node, const std::string& where,
                  const ScreenServices& services, Built& built) {
    built.Named.emplace_back(object.Name(), &object);
    if (const json* ring = Member(node, "ring", json::value_t::object, where)) {
        object.AddComponent<UITools::RoundedUIInfo>(Number(*ring, "outer", 1.0f, where + " ring"),
                                                    Number(*ring, "inner", 0.5f, where + " ring"));
    }
    if (const json* rounded = Member(node, "rounded", json::value_t::object, where)) {
        const std::string at = where + " rounded";
        UITools::RoundedUI::Settings settings;
        settings.SideCut = Flag(*rounded, "sideCut", false, at);
        const float cuts = Number(*rounded, "cuts", 3.0f, at);
        // The bounds are tested on the float before the cast, so the conversion stays within int.
        // The cast drops the fraction: 3.9 gives 3 cuts, 8 is accepted and 8.5 is refused.
        if (!(cuts >= 0.0f && cuts <= 8.0f)) {
            throw TemplateError(at + "'s \"cuts\" is not between 0 and 8");
        }
        settings.MaxCutCount = static_cast<int>(cuts);
        settings.Outline = Flag(*rounded, "outline", false, at);
        settings.OutlineColor = Text(*rounded, "outlineColor", at);
        settings.OutlineSize = Vector(*rounded, "outlineSize", settings.OutlineSize, at);
        settings.Inverse = Flag(*rounded, "inverse", false, at);
        auto& graphic = object.AddComponent<UITools::RoundedUI>(std::move(settings));
        graphic.SetColor(PaletteColor(services, Text(*rounded, "color", at, true)));
        // Only the ring's name is kept, because the ring may be authored later than the panel that
        // uses it. The panel is not initialised until JoinParts has found the ring.
        built.Rounded.emplace_back(&graphic, Text(*rounded, "ring", at, true));
    }
    if (const json* scroll = Member(node, "scroll", json::value_t::object, where)) {
        auto& view = object.AddComponent<Engine::UI::ScrollRect>();
        view.SetAxes(false, true);
        view.SetScrollSensitivity(
            Number(*scroll, "sensitivity", view.ScrollSensitivity(), where + " scroll"));
        object.AddComponent<Engine::UI::RectMask>();
        // The content usually cannot be found yet, since this node's children are built further
        // down, so the name waits for JoinParts. The name itself is required: a scroll block
        // without "content" throws.
        built.Scrolls.emplace_back(&view, Text(*scroll, "content", where + " scroll", true));
    }
    if (const json* layout = Member(node, "layout", json::value_t::object, where)) {
        auto& column = object.AddComponent<Engine::UI::LayoutGroup>(Engine::UI::LayoutGroup::Axis::Vertical);
        column.SetSpacing(Number(*layout, "spacing", 0.0f, where + " layout"));
        const float padding = Number(*layout, "padding", 0.0f, where + " layout");
        // One authored number pads all four sides alike.
        column.SetPadding({padding, padding, padding, padding});
        column.SetChildAlignment({0.5f, 0.5f});
        column.SetFitContent(Flag(*layout, "fit", false, where + " layout"));
    }
    if (const json* image = Member(node, "image", json::value_t::object, where)) {
        auto& graphic = object.AddComponent<Engine::UI::Image>();
        graphic.SetColor(PaletteColor(services, Text(*image, "color", where + " image", true)));
        graphic.SetRaycastTarget(Flag(*image, "raycastTarget", true, where + " image"));
    }
    if (const json* button = Member(node, "button", json::value_t::object, where)) {
        auto& control = object.AddComponent<UITools::ExtendableButton>();
        const auto colors = Text(*button, "colors", where + " button");
        // A button with no colour id, or a screen built without a palette, keeps the colours the
        // component starts with.
        if (!colors.empty() && services.Palette) {
            control.SetColors(services.Palette->GetColorBlock(colors));
        }
        const auto operation = Text(*button, "onClick", where + " button");
        // A button without an operation is still built, it just gets no binding here. Windows such
        // as the research and diplomacy ones fetch buttons like "Start" or "Action" by name and
        // handle them on their own.
        if (!operation.empty()) {
            built.Bindings.push_back({&control, operation, button->value("argument", json())});
        }
    }
    // Added before the children are built: a toggle further down resolves its group by name at
    // once and throws when the component is not there yet.
    if (const json* group = Member(node, "toggleGroup", json::value_t::object, where)) {
        object.AddComponent<Engine::UI::ToggleGroup>().SetAllowSwitchOff(
            Flag(*group, "allowSwitchOff", false, where + " toggle group"));
    }
    // From here on everything below this node exists and is registered, which the toggle's
    // checkmark and the input field's text, placeholder and caret rely on. Moving this call
    // further down would make those lookups fail.
    BuildChildren(object, node, where, services, built);
    if (const json* toggle = Member(node, "toggle", json::value_t::object, where)) {
        auto& control = object.AddComponent<Engine::UI::Toggle>();
        const auto colors = Text(*toggle, "colors", where + " toggle");
        if (!colors.empty() && services.Palette) {
            control.SetColors(services.Palette->GetColorBlock(colors));
        }
        const auto checkmark = Text(*toggle, "checkmark", where + " toggle");
        if (!checkmark.empty()) {
            // The search covers all nodes built so far, not just this toggle's branch, so
            // checkmark names have to differ within a screen. If two toggles each held a node
            // called "Check", the second lookup would return the first toggle's graphic.
            auto* mark = built.Find(checkmark);
            auto* graphic = mark ? mark->GetComponent<Engine::UI::Graphic>() : nullptr;
            if (!graphic) {
                throw TemplateError(where + "'s checkmark " + checkmark + " is not a graphic below it");
            }
            control.SetCheckmark(graphic);
        }
        if (const auto group = Text(*toggle, "group", where + " toggle"); !group.empty()) {
            // The group has to be built already, which holds for a node above this toggle and for
            // one authored earlier; a group that comes later in the template is not found and
            // throws.
            auto* holder = built.Find(group);
            auto* members = holder ? holder->GetComponent<Engine::UI::ToggleGroup>() : nullptr;
            if (!members) {
                throw TemplateError(where + "'s toggle group " + group + " is not a toggle group above it");
            }
            control.SetGroup(members);
        }
        // Each template toggle receives this part, so a window can ask for it by the node's name,
        // as MakeGameWindow does for "FastForward".
        object.AddComponent<UITools::CommandToggle>();
    }
    if (const json* field = Member(node, "inputField", json::value_t::object, where)) {
        auto& control = object.AddComponent<Engine::UI::InputField>();
        const auto colors = Text(*field, "colors", where + " input field");
        if (!colors.empty() && services.Palette) {
            control.SetColors(services.Palette->GetColorBlock(colors));
        }
        // An omitted limit passes 0, and a fraction is dropped, so 64.9 becomes 64.
        control.SetCharacterLimit(static_cast<int>(Number(*field, "limit", 0.0f, where + " input field")));
        // Null means that the template did not name this part, which is allowed; a name that
        // matches no node built so far throws instead. The three parts below can therefore be left
        // out one by one, while a misspelled name is still reported.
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
        // A missing font or an empty family leaves the label with the font it starts with.
        if (services.Font && !services.Font->Empty()) {
            text.SetFontFamily(services.Font);
        }
        text.SetFontSize(Number(*label, "size", 18.0f, where + " label"));
        text.SetColor(PaletteColor(services, Text(*label, "color", where + " label", true)));
        const auto align = Text(*label, "align", where + " label");
        // Centre is the answer for an omitted "align" and for every text other than "left" and
        // "right"; unlike an unknown show behaviour, an unknown alignment raises no error.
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

// The rounded panels' rings and the scroll views' contents, by node name.
void JoinParts(const Built& built, const ScreenServices& services) {
    // Runs after BuildContent has returned for the root, so a panel or a view may name a node
    // authored before it, after it or in another branch. A name that leads to no node, or to a
    // node without the needed component, throws and costs the screen.
    for (const auto& [graphic, ringName] : built.Rounded) {
        auto* ring = built.Find(ringName);
        auto* info = ring ? ring->GetComponent<UITools::RoundedUIInfo>() : nullptr;
        if (!info) {
            throw TemplateError("a rounded panel names no ring " + ringName);
        }
        // shared_from_this hands out the pointer that already owns the ring, so the panel shares
        // the ring with its node instead of starting a second, conflicting count. The unchecked
        // cast is sound because GetComponent has just found the object under that very type.
        graphic->Init(std::static_pointer_cast<UITools::RoundedUIInfo>(info->shared_from_this()),
                      services.Palette);
    }
    for (const auto& [view, contentName] : built.Scrolls) {
        auto* content = built.Find(contentName);
        auto* rect = content ? content->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (!rect) {
            throw TemplateError("a scroll view names no content node " + contentName);
        }
        view->SetContent(rect);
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
    // A fade of zero or less gives null, the same result as leaving the key out, so "fade": 0 is a
    // way to write that there is no transition. A block without "fade" ends here too.
    if (!(duration > 0.0f)) {
        return nullptr;
    }
    auto fade = std::make_shared<UiSystem::FadeTransition>(duration, fadeOut);
    fade->Construct(services.Loop);
    return fade;
}

// Without a "properties" block the result is whatever WindowProperties starts with. As soon as the
// block exists, even an empty one, an omitted "hideOnForegroundLost" is set to true and an omitted
// "isPopup" to false, so those two are then decided here and no longer by the type's defaults.
UiSystem::WindowProperties AuthoredProperties(const json& values) {
    UiSystem::WindowProperties properties;
    const json* authored = Member(values, "properties", json::value_t::object, "the template");
    if (!authored) {
        return properties;
    }
    properties.SetHideOnForegroundLost(Flag(*authored, "hideOnForegroundLost", true, "the properties"));
    properties.SetIsPopup(Flag(*authored, "isPopup", false, "the properties"));
    const auto behaviour = Text(*authored, "showBehaviour", "the properties");
    // Only "Enqueue" changes the behaviour. "ForceForeground" and an omitted value both leave it
    // as constructed, and any other text throws so that a misspelling does not pass as the
    // default.
    if (behaviour == "Enqueue") {
        properties.SetWindowQueueShowBehaviour(UiSystem::WindowShowBehaviour::Enqueue);
    } else if (!behaviour.empty() && behaviour != "ForceForeground") {
        throw TemplateError("the show behaviour " + behaviour + " is neither ForceForeground nor Enqueue");
    }
    return properties;
}

// Gets a shared pointer to a component from a plain reference, joining the ownership that already
// exists. The component must therefore be held by a shared pointer at this point; shared_from_this
// throws for one that is not. The cast goes back from the base type to the type the caller's
// reference has.
template <class T>
std::shared_ptr<T> Shared(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

// The screen's creation step, with its id.
template <class T>
std::shared_ptr<UiSystem::IUiController> Created(T& screen, const std::string& id) {
    // The id is set first so that the creation step already runs with it. For the same reason
    // callers finish binding nodes, attaching parts and setting authored properties before they
    // come here: whatever is added afterwards is not there yet when Create runs.
    screen.SetId(id);
    screen.Create();
    return Shared(screen);
}

// Throws when the node or its label is missing and never returns an empty pointer. That is why
// callers can lock the result at once and take the raw pointer from it; the node tree is what
// keeps the label alive.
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
    // Index 0 is passed over, as it has no rebind button. The index serves both as the position in
    // HotkeyActionNames and, through the cast below, as the HotkeyAction itself, so the name table
    // and the enum must keep the same order.
    for (std::size_t i = 1; i < Hotkeys::HotkeyActionCount; ++i) {
        auto* node = built.Find("Rebind_" + std::string(Hotkeys::HotkeyActionNames[i]));
        // An action without a node is skipped, so a template may offer only some of the actions.
        // Once the node is there the rules are strict: it needs a button, and its key label must
        // exist under the node's name with "_Key" added.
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
    // The two colour blocks keep the defaults of Services when there is no palette to ask.
    if (services.Palette) {
        s.NormalColor = services.Palette->GetColorBlock(normal);
        s.ErrorColor = services.Palette->GetColorBlock(error);
    }
    return root.AddComponent<HotkeyRebindWindow>(pressKeyTerm, std::move(s), std::move(buttons));
}

// The component T on the node of that name.
template <class T>
std::weak_ptr<T> PartOf(const Built& built, const std::string& name) {
    // A missing node and a node that lacks the component T end in the same message, so when it
    // appears both the name and the node's parts are worth checking. As with LabelOf, the result
    // is never empty.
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
    // The parts are looked up while the arguments are evaluated, so a missing fill, text or extra
    // part throws before the component is added. `extra` follows the three common parts, which
    // means that a TButton with parameters of its own must take them after those three, in the
    // order the caller gives them.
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
    // Only the banner as a whole is optional. Once its node exists, the header, content and icon
    // are required, and a missing one throws and costs the whole screen.
    auto* object = built.Find(name);
    if (!object) {
        return {};
    }
    Announcements::AnnouncementView::Parts parts;
    parts.Group = object->GetComponent<Engine::UI::CanvasGroup>();
    // A group that is already on the node is used again, so the node does not end up with two of
    // them.
    if (!parts.Group) {
        parts.Group = &object->AddComponent<Engine::UI::CanvasGroup>();
    }
    parts.Header = LabelOf(built, name + "Header").lock().get();
    parts.Content = LabelOf(built, name + "Content").lock().get();
    parts.Icon = PartOf<Engine::UI::Image>(built, name + "Icon").lock().get();
    // The struct's own value is passed as the fallback, so an omitted time leaves it unchanged. A
    // screen with two banners, such as the game window, reads the same keys for both, and they
    // share their times.
    parts.PauseTime = Number(settings, "bannerPauseTime", parts.PauseTime, "the values");
    parts.FadeTime = Number(settings, "bannerFadeTime", parts.FadeTime, "the values");
    UITools::TextReveal::Settings reveal;
    reveal.LetterChangeTime = 0.02f;
    // The result of Find is used without a check because LabelOf has already thrown if the content
    // node were missing. The reveal is added to the same node as the content label.
    parts.Reveal =
        &built.Find(name + "Content")
             ->AddComponent<UITools::TextReveal>(
                 reveal, UITools::TextReveal::Services{services.Dispatcher, services.Loop,
                                                       services.LettersSfx, services.Localization, nullptr});
    auto& banner = object->AddComponent<Announcements::AnnouncementView>(parts);
    banner.Init(services.Loop, nullptr);
    return Shared(banner);
}

// For parts a template may leave out: a missing node and a node without a label both give null
// here, where LabelOf would throw.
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
    // The window keeps raw pointers to these parts. They belong to the same tree as the window's
    // own node, so they last as long as that tree stands as a whole; removing one of these nodes
    // alone would leave its pointer dangling.
    parts.Superpower = LabelOf(built, "Superpower").lock().get();
    parts.EnemyCount = LabelOf(built, "EnemyCount").lock().get();
    parts.ResultText = LabelOf(built, "ResultText").lock().get();
    // One base name yields both halves of a row: "Casualties" takes the label "CasualtiesText" and
    // the image "CasualtiesFill". Both are required.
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
    // The advert button may be left out, in which case `WatchAdsButton` stays as the Parts struct
    // sets it.
    if (auto* ads = built.Find("WatchAds")) {
        auto& button = ads->AddComponent<UITools::CommandButton>();
        // Disabled until an advert command says it can execute.
        button.Init(nullptr);
        parts.WatchAdsButton = Shared(button);
    }
    // Each of the three nodes may be missing; the widget is then built with an empty node or a
    // null label in that place.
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
    // The node itself is needed and not just its label, because the reveal is added to the object
    // that holds the label. LabelOf would return only the label, so the check is written out with
    // the same message.
    auto* text = built.Find("Text");
    if (!text || !text->GetComponent<Engine::UI::Label>()) {
        throw TemplateError("it has no label named Text");
    }
    UITools::TextReveal::Settings reveal;
    // The pace of the letters can be authored here and falls back to 0.03, whereas BannerOn sets a
    // fixed 0.02 for its banners.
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
    // An omitted or empty id is replaced by the given default, so "activeColor" falls back to
    // "Hud.Active". Only the id is chosen at this point; no colour is looked up yet.
    const auto colour = [&](const char* key, const char* fallback) {
        const auto id = Text(settings, key, "the values");
        return id.empty() ? std::string(fallback) : id;
    };
    // Besides "Dravel" itself this needs "DravelFill", "DravelText", "DravelLock" and
    // "DravelIcon"; each is required. The button stays in a local because its Init follows further
    // down, once it is known whether there is a palette.
    auto dravel = AbilityButtonOn<DravelButton>(
        built, "Dravel", PartOf<Engine::UI::Image>(built, "DravelLock"),
        PartOf<Engine::UI::Image>(built, "DravelIcon"), colour("activeColor", "Hud.Active"),
        colour("disabledColor", "Hud.Disabled"));
    parts.Scan = AbilityButtonOn<AbilityButton>(built, "Scan");
    // Both slots are built by the same rule, with every part named after the slot: "Superweapon2"
    // needs "Superweapon2Fill", "Superweapon2Text", "Superweapon2Lock" and "Superweapon2Icon". The
    // active colour is shared with the Dravel button, while the other one is read from
    // "inactiveColor", not from "disabledColor".
    const auto superweapon = [&](const std::string& name) {
        auto button = AbilityButtonOn<SuperweaponButton>(
            built, name, PartOf<Engine::UI::Image>(built, name + "Lock"),
            PartOf<Engine::UI::Image>(built, name + "Icon"), colour("activeColor", "Hud.Active"),
            colour("inactiveColor", "Hud.Inactive"));
        // Init takes the palette by reference, so it can be called only when there is one. Locking
        // the pointer and using it straight away works because the button has just been added to a
        // node that is still in the tree.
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
    // The summary's widget is made here and not by the template, so the node needs no part of its
    // own; only its name is checked.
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
    // The pair is read as floats and cut down to whole minutes, so [45, 59.9] gives 45 to 59.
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
    // The template has to make this node a button already; the command part is then added to it. A
    // plain node called "Advert" is refused in the same way as a missing one.
    if (!advert || !advert->GetComponent<Engine::UI::Button>()) {
        throw TemplateError("it has no button named Advert");
    }
    parts.Advert = Shared(advert->AddComponent<UITools::CommandButton>());
    parts.Circle = NodeOf(built, "Circle");
    parts.Lines = NodeOf(built, "Lines");
    const auto lineColour = PaletteColor(services, Text(settings, "lineColor", "the values"));
    // The window is created ahead of its research buttons because the Init of each button takes a
    // reference to it. `parts` is moved away here, so nothing may be added to it further down.
    auto& window = root.AddComponent<ResearchWindow>(std::move(parts), services.Localization, lineColour);
    ResearchButtonData data;
    data.SuperweaponSize = Vector(settings, "superweaponSize", data.SuperweaponSize, "the values");
    data.NonSuperweaponSize = Vector(settings, "nonSuperweaponSize", data.NonSuperweaponSize, "the values");
    ResearchConnectorSettings connector;
    // Each value that is left out keeps the default of ResearchConnectorSettings, and leaving out
    // the whole block keeps them all. The same settings are then given to the connector of every
    // button.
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
    // The bounds are tested before the cast and limit how many buttons a template can ask for. An
    // omitted count gives no buttons, and a fraction is dropped: 12.7 makes twelve, with the ids 0
    // to 11.
    if (!(count >= 0.0f && count <= 256.0f)) {
        throw TemplateError("the values' \"buttonCount\" is not between 0 and 256");
    }
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const auto name = "Research" + std::to_string(i);
        auto* object = built.Find(name);
        auto* progress = built.Find(name + "Progress");
        // The numbering has no gaps: a count of 3 requires "Research0", "Research1" and
        // "Research2", each with its progress node. One missing number throws and loses the whole
        // window, so a button cannot be taken out of the middle without renumbering those after
        // it.
        if (!object || !progress) {
            throw TemplateError("it has no research button " + name + " with its progress");
        }
        auto& group = progress->AddComponent<Engine::UI::CanvasGroup>();
        // Keeps the progress graphics from catching clicks that are meant for the research button.
        group.SetBlocksRaycasts(false);
        auto& view = progress->AddComponent<SharedResearchView>(
            LabelOf(built, name + "Number"), PartOf<Engine::UI::Image>(built, name + "Fill"),
            Vector(settings, "fillRange", {0.0f, 1.0f}, "the values"), Shared(group));
        auto& lines = object->AddComponent<ResearchConnector>(connector);
        ResearchButton::Parts buttonParts;
        // The number in the node's name is also the research id, so renaming "Research4" to
        // "Research5" ties the button to another entry of the research table, not merely to
        // another place on the screen.
        buttonParts.Id = i;
        buttonParts.Button = PartOf<Engine::UI::Button>(built, name);
        // The button's own node has to carry an image as well as the button, since the outer
        // graphic is taken from there and not from a child.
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

// The diplomacy window over the local player's button "LocalPower" and the remote buttons
// "Power<i>" (i from 0 to the number of "angles" - 1, each at its authored angle), each with
// "<name>Icon", "<name>Name" and "<name>Treaty"; the pact arcs "Marker<i>" ("markerCount");
// the talks panel "Negotiations" with "NegotiationsOwnIcon", "NegotiationsTargetIcon" and
// "NegotiationsProgress"; the action button "Action" with its label "ActionText"; and the
// banner "Announcement".
DiplomacyWindow& MakeDiplomacyWindow(const json& settings, Engine::GameObject& root, const Built& built,
                                     const ScreenServices& services) {
    // The lookup holds its own copy of the icons pointer and not a reference to `services`, so it
    // can be called after this function has returned. Without icons it stays an empty function,
    // and that is what the buttons and the talks panel are given.
    EmblemLookup emblems;
    if (services.Icons) {
        emblems = [icons = services.Icons](const std::string& name) { return icons->GetIcon(name); };
    }
    const auto activeColor = Text(settings, "activeColor", "the values", true);
    const auto focusedColor = Text(settings, "focusedColor", "the values", true);
    const auto deadSpriteName = Text(settings, "deadSprite", "the values");
    // Null when there are no icons or no sprite name. It is resolved once and shared by all the
    // power buttons.
    const auto deadSprite =
        services.Icons && !deadSpriteName.empty() ? services.Icons->GetIcon(deadSpriteName) : nullptr;
    // Builds one power button, local or remote, from its base name: "Power2" needs "Power2Icon",
    // "Power2Name" and "Power2Treaty" and must itself be a button. The lambda reads the colours
    // and the sprite by reference from this function, which is enough because it is called only
    // here.
    const auto powerButton = [&](const std::string& name, float angle) {
        auto* object = built.Find(name);
        if (!object) {
            throw TemplateError("it has no power button " + name);
        }
        DiplomacyPowerButton::Parts parts;
        parts.PowerButton = PartOf<Engine::UI::Button>(built, name);
        parts.PowerIcon = PartOf<Engine::UI::Image>(built, name + "Icon");
        parts.PowerName = LabelOf(built, name + "Name");
        parts.TreatyIndicator = PartOf<Engine::UI::Image>(built, name + "Treaty");
        parts.Angle = angle;
        parts.ActiveColorId = activeColor;
        parts.FocusedColorId = focusedColor;
        parts.DeadPowerSprite = deadSprite;
        auto& button = object->AddComponent<DiplomacyPowerButton>(std::move(parts));
        button.Init(services.Superpowers, services.Palette, services.Localization, emblems);
        // Every button starts without the highlight. The call follows Init, so the button already
        // has its palette by then.
        button.SetHighlighted(false);
        return Shared(button);
    };
    DiplomacyWindow::Parts parts;
    parts.LocalButton = powerButton("LocalPower", Number(settings, "localAngle", 0.0f, "the values"));
    // The only required list among these values, because its length decides how many remote
    // buttons there are: [40, 90, 140] requires "Power0", "Power1" and "Power2", placed at those
    // angles in that order. An empty list is accepted and leaves the local button alone.
    const json* angles = Member(settings, "angles", json::value_t::array, "the values", true);
    for (std::size_t i = 0; i < angles->size(); ++i) {
        if (!(*angles)[i].is_number()) {
            throw TemplateError("the values' \"angles\" hold something other than a number");
        }
        parts.RemoteButtons.push_back(powerButton("Power" + std::to_string(i), (*angles)[i].get<float>()));
    }
    const float markers = Number(settings, "markerCount", 0.0f, "the values");
    // Checked as a float before the cast, as with the research buttons: 2.5 gives "Marker0" and
    // "Marker1", 64 is the most that is accepted and an omitted count gives none.
    if (!(markers >= 0.0f && markers <= 64.0f)) {
        throw TemplateError("the values' \"markerCount\" is not between 0 and 64");
    }
    for (int i = 0; i < static_cast<int>(markers); ++i) {
        const auto name = "Marker" + std::to_string(i);
        auto* object = built.Find(name);
        if (!object || !object->GetComponent<Engine::UI::Image>()) {
            throw TemplateError("it has no marker image " + name);
        }
        // An arc of the circle between the pact's members.
        object->GetComponent<Engine::UI::Image>()->SetRadialFill(
            Number(settings, "markerThickness", 6.0f, "the values"));
        auto& marker = object->AddComponent<TreatyMarker>(PartOf<Engine::UI::Image>(built, name));
        // Markers start disabled, so no arc is on the screen before the window has a pact to show.
        marker.Disable();
        parts.Markers.push_back(Shared(marker));
    }
    parts.TreatySpacing = Number(settings, "treatySpacing", 0.0f, "the values");
    auto* negotiations = built.Find("Negotiations");
    if (!negotiations) {
        throw TemplateError("it has no node named Negotiations");
    }
    // The three images are required, and the talks panel gets the same superpowers and emblem
    // lookup as the power buttons.
    auto& talks = negotiations->AddComponent<NegotiationsWidget>(
        PartOf<Engine::UI::Image>(built, "NegotiationsOwnIcon"),
        PartOf<Engine::UI::Image>(built, "NegotiationsTargetIcon"),
        PartOf<Engine::UI::Image>(built, "NegotiationsProgress"));
    talks.Init(services.Superpowers, emblems);
    parts.Negotiations = Shared(talks);
    parts.ActionButton = PartOf<Engine::UI::Button>(built, "Action");
    parts.ActionText = LabelOf(built, "ActionText");
    parts.Announcement = BannerOn(built, "Announcement", settings, services);
    return root.AddComponent<DiplomacyWindow>(std::move(parts), services.Localization);
}

// An absent list and an empty one both give no names. A single entry that is not a text throws and
// discards the whole list, whereas CreateScreens only skips such an entry in its list of screens.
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
            // The authored name has to be one that the enum parser knows; any other throws instead
            // of adding an entry for no weapon.
            const auto weapon =
                Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Rockets::WeaponType>(name);
            if (!weapon) {
                throw TemplateError("a superweapon entry names no weapon: " + name);
            }
            // From here on the weapon's name serves as the place in error messages, so a forgotten
            // colour reads: Trident has no "color". The two terms are optional, the two colours
            // are not. Two entries for one weapon are both kept, and a lookup by weapon then finds
            // the first.
            entries.push_back({*weapon, Text(entry, "name", name), Text(entry, "description", name),
                               PaletteColor(services, Text(entry, "color", name, true)),
                               PaletteColor(services, Text(entry, "lockedColor", name, true))});
        }
    }
    return std::make_shared<SuperweaponUiDataRepository>(std::move(entries));
}

// A label node under `parent`, laid out by anchors.
Engine::UI::Label& AddLabel(Engine::GameObject& parent, const std::string& name, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, float fontSize,
                            const std::string& color, Engine::UI::HorizontalAlignment align,
                            const ScreenServices& services) {
    // Makes in code what a template's "label" block makes from JSON, with the same font rule. The
    // pivot is fixed at the centre, so `position` gives the middle of the label and not its edge;
    // callers that align text to a side must add half the width themselves.
    auto node = parent.CreateChild(name);
    auto& rect = node->AddComponent<Engine::UI::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSize(size);
    auto& label = node->AddComponent<Engine::UI::Label>();
    if (services.Font && !services.Font->Empty()) {
        label.SetFontFamily(services.Font);
    }
    label.SetFontSize(fontSize);
    label.SetColor(PaletteColor(services, color));
    label.SetAlignment(align, Engine::UI::VerticalAlignment::Middle);
    return label;
}

// One headline view of the news column, made in code: background, icon, header, text and a
// learn-more button. {"headlineSize": [w, h], "noIconColor", "noBackgroundColor"}.
NewsBulletin::NewsHeadlineView& MakeHeadlineView(Engine::GameObject& parent, const json& news,
                                                 const ScreenServices& services) {
    // The rest of the layout follows from this size. With the default 520 by 110 the icon is a
    // square of 110 - 24 = 86, the text starts at 110 and is 520 - 110 - 12 = 398 wide, which
    // leaves a margin of 12 on the right. A size that is very low or narrow makes these
    // differences negative, so the authored size has to leave room for them.
    const glm::vec2 size = Vector(news, "headlineSize", {520.0f, 110.0f}, "the news");
    auto node = parent.CreateChild("Headline");
    auto& rect = node->AddComponent<Engine::UI::RectTransform>();
    rect.SetSize(size);
    auto& background = node->AddComponent<Engine::UI::Image>();
    background.SetColor(PaletteColor(services, "Ui.Panel"));
    // The background and the icon do not take pointer hits; the learn-more button is the part of a
    // headline that is meant to be pressed.
    background.SetRaycastTarget(false);
    NewsBulletin::NewsHeadlineView::Parts parts;
    parts.Background = &background;
    auto icon = node->CreateChild("Icon");
    auto& iconRect = icon->AddComponent<Engine::UI::RectTransform>();
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetPivot({0.0f, 0.5f});
    iconRect.SetAnchoredPosition({12.0f, 0.0f});
    iconRect.SetSize({size.y - 24.0f, size.y - 24.0f});
    parts.Icon = &icon->AddComponent<Engine::UI::Image>();
    parts.Icon->SetRaycastTarget(false);
    // Equal to the headline's height because the icon takes 12 of margin, the height less 24, and
    // 12 more: 12 + 86 + 12 = 110.
    const float textLeft = size.y;
    const float textWidth = size.x - textLeft - 12.0f;
    // The label's position is its centre, so half the text width is added: 110 + 199 = 309 at the
    // default size. Measured from the top edge, a centre at -22 with a height of 28 covers 8 to
    // 36.
    parts.Header =
        &AddLabel(*node, "Header", {0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft + textWidth * 0.5f, -22.0f},
                  {textWidth, 28.0f}, 20.0f, "Ui.Title", Engine::UI::HorizontalAlignment::Left, services);
    // Below the header in the same column: a centre at -62 with a height of 44 covers 40 to 84
    // from the top.
    parts.Content =
        &AddLabel(*node, "Content", {0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft + textWidth * 0.5f, -62.0f},
                  {textWidth, 44.0f}, 15.0f, "Ui.Text", Engine::UI::HorizontalAlignment::Left, services);
    auto button = node->CreateChild("LearnMore");
    auto& buttonRect = button->AddComponent<Engine::UI::RectTransform>();
    buttonRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    buttonRect.SetPivot({1.0f, 0.0f});
    buttonRect.SetAnchoredPosition({-12.0f, 8.0f});
    buttonRect.SetSize({126.0f, 30.0f});
    button->AddComponent<Engine::UI::Image>().SetColor(PaletteColor(services, "Ui.ButtonFace"));
    auto& control = button->AddComponent<UITools::ExtendableButton>();
    if (services.Palette) {
        control.SetColors(services.Palette->GetColorBlock("UiButton"));
    }
    parts.LearnMore = &button->AddComponent<UITools::CommandButton>();
    // AddLabel returns the label, and from it the chain reaches the new node to add the localized
    // text, so the caption comes from a term and is not written out here.
    AddLabel(*button, "LearnMoreLabel", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, 15.0f,
             "Ui.Text", Engine::UI::HorizontalAlignment::Center, services)
        .GetGameObject()
        .AddComponent<UITools::LocalizedText>("Tabellenblatt1/News_LearnMore", services.Localization);
    parts.NoIconColor = PaletteColor(services, Text(news, "noIconColor", "the news"));
    parts.NoBackgroundColor = PaletteColor(services, Text(news, "noBackgroundColor", "the news"));
    // A headline whose source has no sprite keeps the image's own colour: the template's.
    parts.Icon->SetColor(parts.NoIconColor);
    return node->AddComponent<NewsBulletin::NewsHeadlineView>(parts);
}

// The error blink of a sign-up form: "blinkTime" seconds towards the palette's "blinkColor".
NewsletterSignUp::Look NewsletterLook(const json& values, const ScreenServices& services) {
    // Used by both the sign-up window and the compact panel of the main menu. Omitted values keep
    // the defaults of Look; in particular the colour is replaced only when an id is authored, so
    // leaving it out does not bring in the palette's fallback colour.
    NewsletterSignUp::Look look;
    look.BlinkTime = Number(values, "blinkTime", look.BlinkTime, "the blink");
    if (auto blink = Text(values, "blinkColor", "the blink"); !blink.empty()) {
        look.BlinkColor = PaletteColor(services, blink);
    }
    return look;
}

// The hub below the main menu: its scroll view "HubScroll", the anchors, the faction holders,
// the back-to-top button, the compact sign-up "NewsletterPanel" and the news column "NewsColumn"
// (pooled views kept under "NewsPool").
void MakeHub(MainMenuWindow& window, const json& settings, const Built& built,
             const ScreenServices& services) {
    const json* hub = Member(settings, "hub", json::value_t::object, "the values");
    // The hub is optional and needs both its values and its scroll node. Returning here also
    // leaves out the newsletter panel and the news column, even when their nodes are in the
    // template, because they are set up further down in this function.
    if (!hub || !built.Find("HubScroll")) {
        return;
    }
    SocialHubView::Parts parts;
    parts.ScrollRect = PartOf<Engine::UI::ScrollRect>(built, "HubScroll");
    parts.ScrollButtonAnimation = OptionalNode(built, "ScrollHint");
    // The button may be absent. If it is there, its canvas group is used again when it has one and
    // is added otherwise.
    if (auto* top = built.Find("BackToTop")) {
        auto* group = top->GetComponent<Engine::UI::CanvasGroup>();
        parts.ScrollToTopButton = Shared(group ? *group : top->AddComponent<Engine::UI::CanvasGroup>());
    }
    parts.SelectFactionButton = OptionalNode(built, "SelectFaction");
    parts.BombFactionHolder = OptionalNode(built, "WarFaction");
    parts.PeaceFactionHolder = OptionalNode(built, "PeaceFaction");
    // The anchors are kept in the authored order. Unlike the optional nodes above, a name in this
    // list that leads to no node throws, and so does a missing "hubAnchor".
    for (const auto& name : Names(*hub, "snapAnchors")) {
        parts.SnapTransforms.push_back(PartOf<Engine::UI::RectTransform>(built, name));
    }
    parts.HubTransform = PartOf<Engine::UI::RectTransform>(built, Text(*hub, "hubAnchor", "the hub", true));
    SocialHubView::Settings values;
    values.AutoScrollTime = Number(*hub, "autoScrollTime", values.AutoScrollTime, "the hub");
    // The curve is handed over as raw JSON, without the check of its kind that Member gives the
    // other values; reading it is left to FromAuthoredValues. Without the key the default curve of
    // the settings stays.
    if (hub->contains("scrollEasing")) {
        values.ScrollEasing = Engine::AnimationCurve::FromAuthoredValues((*hub)["scrollEasing"]);
    }
    values.ScrollTopButtonVisibilityRange =
        Vector(*hub, "scrollTopButtonVisibilityRange", values.ScrollTopButtonVisibilityRange, "the hub");
    values.SnapRange = Number(*hub, "snapRange", values.SnapRange, "the hub");
    values.SnapTime = Number(*hub, "snapTime", values.SnapTime, "the hub");
    window.SetHub(std::make_unique<SocialHubView>(
        std::move(parts), std::move(values),
        SocialHubView::Services{services.Dispatcher, services.Loop, services.Frames, services.Progression}));
    // The panel is optional as a whole. Once "NewsletterPanel" exists, all the other parts fetched
    // here must exist too, the popup and its two images included, or the screen is given up.
    if (built.Find("NewsletterPanel")) {
        NewsletterMainMenu::Parts panel;
        panel.Panel = NodeOf(built, "NewsletterPanel");
        panel.MailText = PartOf<Engine::UI::InputField>(built, "PanelMailField");
        panel.MailOutline = PartOf<Engine::UI::Graphic>(built, "PanelMailOutline");
        panel.WarToggle = PartOf<Engine::UI::Toggle>(built, "PanelWarToggle");
        panel.PeaceToggle = PartOf<Engine::UI::Toggle>(built, "PanelPeaceToggle");
        panel.FactionSelectedPopup = NodeOf(built, "FactionSelectedPopup");
        panel.BombImage = NodeOf(built, "PopupBomb");
        panel.PeaceImage = NodeOf(built, "PopupPeace");
        // When the hub has no "newsletter" values an empty object is read in their place, so the
        // look keeps its defaults.
        const json* blink = Member(*hub, "newsletter", json::value_t::object, "the hub");
        window.SetNewsletter(
            std::make_unique<NewsletterMainMenu>(std::move(panel), services.Newsletter,
                                                 NewsletterLook(blink ? *blink : json::object(), services)));
    }

    auto* column = built.Find("NewsColumn");
    auto* disabled = built.Find("NewsPool");
    // The news need both nodes, the column that shows the headlines and the pool that keeps the
    // unused ones. With only one of them the menu goes without news and reports nothing.
    if (!column || !disabled) {
        return;
    }
    const json empty = json::object();
    const json* newsValues = Member(settings, "news", json::value_t::object, "the values");
    // Refers to the authored values or to `empty` without copying either; both last until this
    // function ends, which is long enough for everything except the pool's factory.
    const json& news = newsValues ? *newsValues : empty;
    // The factory can be called long after this function has returned and the template's JSON is
    // gone, so it captures `news` and `services` by value; copying a captured reference copies the
    // object itself. Its return type is spelled out because a deduced one would drop the reference
    // and try to return a copy of the view.
    auto pool = std::make_shared<Engine::Pooling::ComponentPool<NewsBulletin::NewsHeadlineView>>(
        disabled->weak_from_this(),
        [news, services](Engine::GameObject& parent) -> NewsBulletin::NewsHeadlineView& {
            return MakeHeadlineView(parent, news, services);
        },
        4);
    auto& bulletin = column->AddComponent<NewsBulletin::NewsBulletinView>(services.News, std::move(pool),
                                                                          services.Localization);
    bulletin.SetEmptyNotice(OptionalNode(built, "NewsEmpty"));
}

// The credits ("Credits"): the scroll view "CreditsScroll" (its content sized by the entries), the
// wheel "Wheel" the lines are laid round, and its authored values.
CreditsWindow& MakeCreditsWindow(const json& settings, Engine::GameObject& root, const Built& built,
                                 const ScreenServices& services) {
    // The default values are read from the struct itself, so each omitted key leaves its field
    // unchanged.
    CreditsWindow::Settings values;
    values.TextVisibilityRange =
        Vector(settings, "textVisibilityRange", values.TextVisibilityRange, "the values");
    values.StartingAngle = Number(settings, "startingAngle", values.StartingAngle, "the values");
    values.Radius = Number(settings, "radius", values.Radius, "the values");
    auto scroll = PartOf<Engine::UI::ScrollRect>(built, "CreditsScroll");
    auto wheel = PartOf<Engine::UI::RectTransform>(built, "Wheel");
    auto& window = root.AddComponent<CreditsWindow>(values, scroll, wheel);
    const glm::vec2 lineSize = Vector(settings, "lineSize", {640.0f, 40.0f}, "the values");
    // Kept in a local so that the factory below can capture it by name; the window and the scroll
    // behaviour are given the same one, and all three work on one set of credits.
    auto proxy = services.Credits;
    // The lines are made under the wheel's node. The factory holds copies of the line size, the
    // proxy and the services, since the pool may ask for another line after this function has
    // ended. Every line is created at the wheel's centre; this code sets no angle for it.
    auto pool = std::make_shared<Engine::Pooling::ComponentPool<Credits::CreditsText>>(
        wheel.lock()->GetGameObject().weak_from_this(),
        [lineSize, proxy, services](Engine::GameObject& parent) -> Credits::CreditsText& {
            auto& label = AddLabel(parent, "CreditsLine", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, lineSize,
                                   20.0f, "Ui.Text", Engine::UI::HorizontalAlignment::Center, services);
            // Lines do not take pointer hits, so they do not come between the pointer and the
            // scroll view.
            label.SetRaycastTarget(false);
            return label.GetGameObject().AddComponent<Credits::CreditsText>(label, proxy, services.Palette,
                                                                            services.Localization);
        },
        8);
    window.Init(proxy, pool);
    Credits::CreditsScrollBehaviour::Settings turning;
    turning.DelayAfterInteraction =
        Number(settings, "delayAfterInteraction", turning.DelayAfterInteraction, "the values");
    turning.TimePerElement = Number(settings, "timePerElement", turning.TimePerElement, "the values");
    turning.RampUpTime = Number(settings, "rampUpTime", turning.RampUpTime, "the values");
    if (settings.contains("rampUpCurve")) {
        turning.RampUpCurve = Engine::AnimationCurve::FromAuthoredValues(settings["rampUpCurve"]);
    }
    // Created after the window because its Init takes a reference to it. The window then becomes
    // the owner of the behaviour, so the reference leads back to the owner and holds for as long
    // as the behaviour exists.
    auto behaviour = std::make_unique<Credits::CreditsScrollBehaviour>(turning, scroll, services.Input);
    behaviour->Init(services.Loop, proxy, window);
    window.SetScrollBehaviour(std::move(behaviour));
    return window;
}

// The controller the template names, on the screen object; nullptr for a name no screen has.
std::shared_ptr<UiSystem::IUiController> MakeController(const std::string& kind, const json& values,
                                                        Engine::GameObject& root, const Built& built,
                                                        const ScreenServices& services,
                                                        const std::string& id) {
    // A template without "values" is treated as one with an empty object, so optional settings
    // take their defaults and a controller with required ones throws when it asks for them.
    const json empty = json::object();
    const json* own = Member(values, "values", json::value_t::object, "the template");
    const json& settings = own ? *own : empty;
    // Kinds are matched by their exact text, capitals included, and the first match returns. Each
    // branch follows the same order: add the controller to the root, give it its nodes and
    // properties, and let Created run the creation step last.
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
        // Every name must match a page id exactly as the enum parser knows it; one unknown name
        // throws and gives up the main menu, since skipping it would quietly shorten the tutorial.
        // The order of the list is kept.
        for (const auto& step : Names(settings, "tutorialSteps")) {
            const auto page =
                Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Tutorial::TutorialStepId>(step);
            if (!page) {
                throw TemplateError("the tutorial steps name no page " + step);
            }
            menu.TutorialSteps.push_back(*page);
        }
        menu.AdsScaffolding = Names(settings, "adsScaffolding");
        // The default window name is replaced only when another is authored.
        if (auto placeholder = Text(settings, "placeholderWindow", "the values"); !placeholder.empty()) {
            menu.PlaceholderWindow = std::move(placeholder);
        }
        // The provider is asked for on every call and not once here, so one that becomes available
        // later is still found; until then the progress is 0. If there is no way to ask for it at
        // all, `progress` stays an empty function.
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
                                     services.Localization, services.Quit, services.OpenUrl});
        // The hub is attached after the window's own nodes are bound and before Created, so the
        // creation step finds the menu complete.
        window.BindNodes(root);
        MakeHub(window, settings, built, services);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "SuperpowerSelectionWindow") {
        // Filled by position, so the order must match the fields of
        // SuperpowerSelectionWindow::Settings: locked, unlocked, active, normal pip, bonus pip,
        // next window, the three achievement colours and the font. The first nine are all strings,
        // so swapping two of them would still compile. Each is required, "nextWindow" included, so
        // a template never falls back on that field's default.
        SuperpowerSelectionWindow::Settings colours{
            Text(settings, "lockedColor", "the values", true),
            Text(settings, "unlockedColor", "the values", true),
            Text(settings, "activeColor", "the values", true),
            Text(settings, "pipColor", "the values", true),
            Text(settings, "bonusPipColor", "the values", true),
            Text(settings, "nextWindow", "the values", true),
            Text(settings, "achievementColor", "the values", true),
            Text(settings, "lockedAchievementColor", "the values", true),
            Text(settings, "achievementMarkColor", "the values", true),
            services.Font};
        auto& window = root.AddComponent<SuperpowerSelectionWindow>(std::move(colours), services.Palette,
                                                                    services.Localization);
        window.BindNodes(root);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "SuperweaponSelectionWindow") {
        SuperweaponSelectionWindow::Settings look;
        look.DisabledAlpha = Number(settings, "disabledAlpha", look.DisabledAlpha, "the values");
        // Always taken from the template, since the key is required; of this window's look only
        // the alpha has a default that can apply.
        look.EmptySlotColor = PaletteColor(services, Text(settings, "emptySlotColor", "the values", true));
        auto& window = root.AddComponent<SuperweaponSelectionWindow>(
            look, SuperweaponEntries(settings, services), services.Localization);
        window.BindNodes(root);
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "TutorialWindow") {
        // This window has a properties type of its own that carries the sequence of steps, so the
        // plain properties read from a template are not applied to it.
        auto& window =
            root.AddComponent<TutorialWindow>(services.Pause, services.TutorialSteps, services.Localization);
        window.BindNodes(root);
        return Created(window, id);
    }
    if (kind == "NewsletterWindow") {
        auto& window =
            root.AddComponent<NewsletterWindow>(services.Newsletter, NewsletterLook(settings, services));
        // The lookup refers to `built`, which is a local of CreateScreen, so BindNodes has to
        // finish its searches during the call and must not keep the function for later.
        window.BindNodes([&built](const std::string& name) { return built.Find(name); });
        window.SetAuthoredProperties(AuthoredProperties(values));
        return Created(window, id);
    }
    if (kind == "AchievementsWindow") {
        // The three colours are required, while sizes and the alpha keep the defaults of the
        // struct when they are omitted.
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
        // The screen's builder creates the controller on the root itself from the same settings,
        // so this branch adds no component and only completes the result.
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
        // This window needs GameEndingProperties and not the plain type, so the authored values
        // are read into the plain one first and carried over one by one, around an empty match
        // result. A new setting in AuthoredProperties reaches this window only if it is copied
        // here as well.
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
    if (kind == "DiplomacyWindow") {
        auto& typed = MakeDiplomacyWindow(settings, root, built, services);
        typed.SetAuthoredProperties(AuthoredProperties(values));
        return Created(typed, id);
    }
    if (kind == "CreditsWindow") {
        auto& typed = MakeCreditsWindow(settings, root, built, services);
        typed.SetAuthoredProperties(AuthoredProperties(values));
        return Created(typed, id);
    }
    if (kind == "CrossPromotionWindow") {
        auto& typed = root.AddComponent<CrossPromotionWindow>(
            PartOf<Engine::UI::Image>(built, "Whiteout"), Number(settings, "fadeTime", 1.0f, "the values"));
        typed.Initialise(services.Dispatcher, services.VelmorPromo, services.Frames, services.OpenUrl);
        typed.SetAuthoredProperties(AuthoredProperties(values));
        return Created(typed, id);
    }
    if (kind == "ConfirmationGroup") {
        return Created(root.AddComponent<ConfirmationGroup>(services.Localization, LabelOf(built, "MainText"),
                                                            LabelOf(built, "Option1Text"),
                                                            LabelOf(built, "Option2Text")),
                       id);
    }
    // Reached for an unknown controller name and also for a template without one, since
    // "controller" is optional. CreateScreen answers with a warning and removes the tree, which by
    // then is fully built.
    return nullptr;
}

}  // namespace

// Gives back a finished, inactive screen or null. The order inside is fixed: build the tree, join
// the named parts, make the controller, connect the buttons, set the transitions, switch the root
// off. Each step uses what the previous ones left.
std::shared_ptr<UiSystem::IUiController> UiControllersInstaller::CreateScreen(
    const json& values, const std::string& name, Engine::GameObject& parent, const ScreenServices& services) {
    // Declared outside the try block so that the handler can reach it. It stays null until the id
    // and the "root" node have been read, so a template that lacks either fails before there is
    // anything to destroy.
    std::shared_ptr<Engine::GameObject> root;
    try {
        const auto kind = Text(values, "controller", "the template");
        const auto id = Text(values, "id", "the template", true);
        const json* node = Member(values, "root", json::value_t::object, "the template", true);
        root = parent.CreateChild(name);
        // The root's rect, canvas and canvas group come from here and not from the template.
        // BuildContent reads no anchors, position or size for the node it is given, so such values
        // on the template's "root" have no effect; its parts and children are used as on any other
        // node.
        root->AddComponent<Engine::UI::RectTransform>().StretchToParent();
        root->AddComponent<Engine::UI::Canvas>().SetReferenceResolution(REFERENCE_RESOLUTION);
        root->AddComponent<Engine::UI::CanvasGroup>();
        Built built;
        BuildContent(*root, *node, "the root", services, built);
        JoinParts(built, services);
        auto controller = MakeController(kind, values, *root, built, services, id);
        if (!controller) {
            QuorLog::Warning("Screen doesn't contain a UiController! Skipping " + name);
            root->Destroy();
            return nullptr;
        }
        // The buttons belong to the tree that also holds the controller, so a handler with a
        // shared pointer would form a cycle and keep the controller alive after its screen was
        // destroyed.
        std::weak_ptr<UiSystem::IUiController> weak = controller;
        for (const auto& binding : built.Bindings) {
            binding.Button->Clicked().Add([weak, operation = binding.Operation, argument = binding.Argument] {
                // The lock keeps the controller alive until the operation has finished, even if
                // that operation closes the screen. A click does nothing when the controller is
                // gone or takes no operations; only a name that Invoke turns down is logged, at
                // the time of the click and not while loading.
                auto live = weak.lock();
                auto* target = dynamic_cast<IScreenOperations*>(live.get());
                if (target && !target->Invoke(operation, argument)) {
                    QuorLog::Error("The screen " + live->Id() + " has no operation " + operation);
                }
            });
        }
        // Entry 0 is the way in and entry 1 the way out. Both are overwritten even when the
        // template has no such block, in which case they become null, the value for no fade of its
        // own.
        auto defaults = controller->GetDefaultTransitions();
        defaults[0] = Transition(values, "enter", false, services);
        defaults[1] = Transition(values, "exit", true, services);
        controller->SetDefaultTransitions(defaults);
        // Done last, so the whole construction runs on an active object and the screen then waits
        // hidden until it is shown.
        root->SetActive(false);
        return controller;
    } catch (const std::exception& failure) {
        // Catches more than TemplateError: exceptions thrown by the window's own node binding or
        // by the JSON library end here too. The cost is one screen, and the message carries the
        // place in the template when the helpers supplied it.
        QuorLog::Error("The screen template " + name + " cannot be read (" + failure.what() +
                       "); that screen is left out");
        if (root) {
            root->Destroy();
        }
        return nullptr;
    }
}

// Returns the screens that could be built, in the order of the list. Trouble with the list itself
// or with finding a setup gives an empty result, whereas trouble with a single entry leaves out
// only that entry; each of these cases is logged.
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
        // Setups are tried in their authored order and the first accepted one ends the search, so
        // a setup for a special build must stand before a more general one that would match as
        // well. A setup without a "useWithSymbols" array is passed over without a message.
        for (const auto& setup : (*settings)["setups"]) {
            if (!setup.is_object() || !setup.contains("useWithSymbols") ||
                !setup["useWithSymbols"].is_array()) {
                continue;
            }
            PreprocessorSymbols symbols = PreprocessorSymbols::None;
            for (const auto& symbol : setup["useWithSymbols"]) {
                const auto name = symbol.is_string() ? symbol.get<std::string>() : std::string();
                // The names are gathered into one set of flags. An unknown name, or an entry that
                // is not a text, adds None and so changes nothing: the setup is still judged by
                // its other symbols.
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
    // A chosen setup without a "screens" array counts as an empty list, so the result has no
    // screens and no error is logged for it.
    const json& list =
        chosen->contains("screens") && (*chosen)["screens"].is_array() ? (*chosen)["screens"] : empty;
    for (const auto& entry : list) {
        if (!entry.is_string()) {
            QuorLog::Error("The screen list names a screen by something other than its file; left out");
            continue;
        }
        const auto file = folder_ / entry.get<std::string>();
        // The file's name without its extension becomes the name of the root object and appears in
        // the messages, so "Credits.json" gives "Credits". The id the screen is known by is
        // separate and comes from the template's "id".
        const auto name = file.stem().string();
        auto values = ReadJson(file, error);
        if (!values) {
            QuorLog::Error("The screen template " + file.string() + " cannot be read (" + error +
                           "); that screen is left out");
            continue;
        }
        // Null means that CreateScreen has already logged the reason, so nothing is added here.
        // The template's JSON is released when this pass of the loop ends, which is why button
        // handlers and pool factories hold copies of what they need from it.
        if (auto screen = CreateScreen(*values, name, parent, services)) {
            screens.push_back(std::move(screen));
        }
    }
    return screens;
}

}  // namespace Quorvel::UiImplementation
