/*
 * Builds the options window from its template's JSON and maps button operations onto the window's
 * methods. Build checks the numeric ranges first, then resolves colours, control sets and the
 * confirmation panel through Reader, and adds the component to the root last. The rule for most
 * values is the same: an absent key means a default or an empty reference, while a key that is
 * present but wrong throws std::runtime_error. Afterwards Invoke receives each operation by name
 * with a JSON argument and reports whether it knew the name.
 */
#include "UiImplementation/OptionsScreen.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using nlohmann::json;

namespace {

// The template's values of the options window:
// {"barElementsCount": 10, "zoomSensitivityRange": [0.5, 2], "vsyncRange": [0, 1],
//  "qualityRange": [0, 2], "qualityMapping": [{"level": 0, "term": "..."}, ...],
//  "disabledTerm": "...", "enabledTerm": "...", "usedColor": "<palette id>", "unusedColor": "...",
//  "confirmation": {"panel": "<node>", "text": "<node with a label>", "timeout": 10, "term": "..."},
//  "setResolutionButton": "<node>", "versionText": "<node with a label>",
//  "pc": {controls}, "mobile": {controls}}
// controls: {"parents": ["<node>", ...], "musicBar", "masterBar", "zoomBar" (a node with the
// children "Pips", "Decrease" and "Increase"), "analyticsText", "resolutionText", "fullscreenText",
// "qualityText", "vsyncText" (nodes with a label)}, each optional.
// Far more than any platform offers.
constexpr int MAX_QUALITY_LEVELS = 32;

// Resolves node names from the JSON below one root. It holds the root by reference, so it must not
// outlive the Build call that made it.
struct Reader {
    Engine::GameObject& root;

    // An absent key gives null, which callers treat as "not authored". A key that is present must
    // be a string naming an existing node, or this throws; `where` only words the message.
    Engine::GameObject* Node(const json& values, const char* key, const std::string& where) const {
        if (!values.contains(key)) {
            return nullptr;
        }
        if (!values[key].is_string()) {
            throw std::runtime_error(where + "'s \"" + key + "\" is not a node name");
        }
        const auto name = values[key].get<std::string>();
        auto* node = root.FindChild(name);
        if (!node) {
            throw std::runtime_error(where + " names the node " + name + ", which the window has not");
        }
        return node;
    }
    // Holds the node weakly, so the window's references don't keep it alive; an absent key gives
    // an empty pointer.
    std::weak_ptr<Engine::GameObject> Object(const json& values, const char* key,
                                             const std::string& where) const {
        auto* node = Node(values, key, where);
        return node ? node->shared_from_this() : nullptr;
    }
    template <class T>
    std::weak_ptr<T> Component(Engine::GameObject* node, const std::string& what) const {
        // A null node passes through as an empty pointer, so optional nodes need no test at the
        // call. A node that exists without the component is an authoring error and throws.
        auto* component = node ? node->GetComponent<T>() : nullptr;
        if (node && !component) {
            throw std::runtime_error("the node " + node->Name() + " has no " + what);
        }
        if (!component) {
            return {};
        }
        return std::static_pointer_cast<T>(component->shared_from_this());
    }
};

// Only an absent key yields the fallback. A present value that can't convert, such as a string
// where an int is expected, has its JSON exception turned into a runtime_error naming the key.
template <class T>
T Value(const json& values, const char* key, T fallback) {
    if (!values.contains(key)) {
        return fallback;
    }
    try {
        return values[key].get<T>();
    } catch (const json::exception&) {
        throw std::runtime_error(std::string("the value \"") + key + "\" is not of the expected kind");
    }
}

std::unique_ptr<Options::OptionsBar> Bar(const Reader& reader, const json& controls, const char* key,
                                         glm::vec4 used, glm::vec4 unused) {
    auto* node = reader.Node(controls, key, "the control set");
    if (!node) {
        return nullptr;
    }
    // Once a bar is named, its Pips child is required, unlike the two buttons: a missing Decrease
    // or Increase child just leaves that button reference empty.
    auto* pips = node->FindChild("Pips");
    if (!pips) {
        throw std::runtime_error(std::string("the bar ") + key + " has no Pips node");
    }
    return std::make_unique<Options::OptionsBar>(
        pips->shared_from_this(), reader.Component<Engine::UI::Button>(node->FindChild("Decrease"), "button"),
        reader.Component<Engine::UI::Button>(node->FindChild("Increase"), "button"), used, unused);
}

// Reads one control set, "pc" or "mobile". An absent set gives empty references, so a template may
// author just one of them. The key also serves as the place named in error messages.
Options::OptionsWindowReferences References(const Reader& reader, const json& values, const char* key,
                                            glm::vec4 used, glm::vec4 unused) {
    Options::OptionsWindowReferences references;
    if (!values.contains(key)) {
        return references;
    }
    const json& controls = values[key];
    if (!controls.is_object()) {
        throw std::runtime_error(std::string("the control set ") + key + " is not an object");
    }
    references.MusicBar = Bar(reader, controls, "musicBar", used, unused);
    references.MasterBar = Bar(reader, controls, "masterBar", used, unused);
    references.ZoomBar = Bar(reader, controls, "zoomBar", used, unused);
    references.AnalyticsText = reader.Object(controls, "analyticsText", key);
    references.ResolutionText = reader.Object(controls, "resolutionText", key);
    references.FullscreenText = reader.Object(controls, "fullscreenText", key);
    references.QualityText = reader.Object(controls, "qualityText", key);
    references.VSyncText = reader.Object(controls, "vsyncText", key);
    // Parents are looked up by hand because they come as a list of names rather than one key each;
    // a missing node throws here too.
    for (const auto& name : Value(controls, "parents", std::vector<std::string>{})) {
        auto* node = reader.root.FindChild(name);
        if (!node) {
            throw std::runtime_error(std::string("the control set ") + key + " names the missing node " +
                                     name);
        }
        references.Parents.push_back(node->shared_from_this());
    }
    return references;
}

// Without a palette every id resolves to the preset's fallback colour, so the window can still be
// built.
glm::vec4 Color(const ColorPalette::ColorPalettePreset* palette, const std::string& id) {
    return palette ? palette->GetColor(id) : ColorPalette::ColorPalettePreset::Fallback;
}

}  // namespace

OptionsScreen& OptionsScreen::Build(Engine::GameObject& root, const json& values,
                                    const ColorPalette::ColorPalettePreset* palette,
                                    Options::OptionsWindowServices services) {
    // These two are required; the localization is passed on untested.
    if (!services.Options || !services.Display) {
        throw std::runtime_error("the options window needs the options and the display");
    }
    const Reader reader{root};
    Options::OptionsWindowAuthored authored;
    // Each fallback is the field's own initial value, so the defaults live in
    // OptionsWindowAuthored and not here.
    authored.BarElementsCount = Value(values, "barElementsCount", authored.BarElementsCount);
    authored.ZoomSensitivityRange = Value(values, "zoomSensitivityRange", authored.ZoomSensitivityRange);
    authored.VSyncRange = Value(values, "vsyncRange", authored.VSyncRange);
    authored.QualityRange = Value(values, "qualityRange", authored.QualityRange);
    // The zoom range must have a real width, while the other two may be a single value: zoom [1,
    // 1] throws, but vsync [0, 0] passes. The limit on the quality range also bounds the loop over
    // levels below.
    if (authored.BarElementsCount < 1 ||
        !(authored.ZoomSensitivityRange[0] < authored.ZoomSensitivityRange[1]) ||
        authored.VSyncRange[0] > authored.VSyncRange[1] ||
        authored.QualityRange[0] > authored.QualityRange[1] ||
        authored.QualityRange[1] - authored.QualityRange[0] > MAX_QUALITY_LEVELS) {
        throw std::runtime_error(
            "a bar count below 1, a range whose minimum is above its maximum, or more than " +
            std::to_string(MAX_QUALITY_LEVELS) + " quality levels");
    }
    if (values.contains("qualityMapping")) {
        if (!values["qualityMapping"].is_array()) {
            throw std::runtime_error("the quality mapping is not a list");
        }
        for (const auto& mapping : values["qualityMapping"]) {
            // An entry without a level counts as level 0, and one without a term gets an empty
            // term.
            authored.QualityMapping.push_back(
                {Value(mapping, "level", 0), Value(mapping, "term", std::string())});
        }
    }
    // Both ends are included. With the range [0, 2] and mappings for 0 and 2, level 1 is logged
    // once. A gap is only reported and doesn't stop the build.
    for (int level = authored.QualityRange[0]; level <= authored.QualityRange[1]; ++level) {
        if (std::none_of(authored.QualityMapping.begin(), authored.QualityMapping.end(),
                         [level](const Options::QualityLevelMapping& m) { return m.Level == level; })) {
            Utilities::Logging::QuorLog::Error("The options window has no label for the quality level " +
                                               std::to_string(level) + "; its number is shown");
        }
    }
    authored.DisabledTerm = Value(values, "disabledTerm", std::string());
    authored.EnabledTerm = Value(values, "enabledTerm", std::string());
    // Resolved before the control sets, because every bar takes both colours when it is
    // constructed.
    const glm::vec4 used = Color(palette, Value(values, "usedColor", std::string("Ui.Title")));
    const glm::vec4 unused = Color(palette, Value(values, "unusedColor", std::string("Ui.BarEmpty")));

    Controls controls;
    controls.Pc = References(reader, values, "pc", used, unused);
    controls.Mobile = References(reader, values, "mobile", used, unused);
    // Without this key the confirmation stays null, which Invoke tests before using it.
    if (values.contains("confirmation")) {
        const json& confirmation = values["confirmation"];
        Options::ResolutionConfirmation::Authored panel;
        panel.DefaultTimeout = Value(confirmation, "timeout", panel.DefaultTimeout);
        panel.Term = Value(confirmation, "term", std::string());
        // The localization is read from `services` here, so this has to stay ahead of the move at
        // the end of Build.
        controls.Confirmation = std::make_unique<Options::ResolutionConfirmation>(
            reader.Object(confirmation, "panel", "the confirmation"),
            reader.Component<Engine::UI::Label>(reader.Node(confirmation, "text", "the confirmation"),
                                                "label"),
            std::move(panel), services.Localization);
    }
    controls.SetResolutionButton = reader.Object(values, "setResolutionButton", "the values");
    controls.VersionText =
        reader.Component<Engine::UI::Label>(reader.Node(values, "versionText", "the values"), "label");
    // Added only after everything above has resolved, so a throw leaves the root without an
    // OptionsScreen. The three moved objects must not be used after this.
    return root.AddComponent<OptionsScreen>(std::move(authored), std::move(services), std::move(controls));
}

bool OptionsScreen::Invoke(const std::string& operation, const json& argument) {
    // The argument is read once in each form an operation might need. A number that isn't an
    // integer, such as 1.0, or any other kind gives an amount of 0.
    const int amount = argument.is_number_integer() ? argument.get<int>() : 0;
    const std::string id = argument.is_string() ? argument.get<std::string>() : std::string();
    if (operation == "IncreaseMusicVolume") {
        IncreaseMusicVolume();
    } else if (operation == "DecreaseMusicVolume") {
        DecreaseMusicVolume();
    } else if (operation == "IncreaseMasterVolume") {
        IncreaseMasterVolume();
    } else if (operation == "DecreaseMasterVolume") {
        DecreaseMasterVolume();
    } else if (operation == "IncreaseZoom") {
        IncreaseZoom();
    } else if (operation == "DecreaseZoom") {
        DecreaseZoom();
    } else if (operation == "NextLanguage") {
        NextLanguage();
    } else if (operation == "PreviousLanguage") {
        PreviousLanguage();
    } else if (operation == "ToggleAnalytics") {
        ToggleAnalytics();
    } else if (operation == "ModifyVSync") {
        // The amount is passed on as given, sign included; this method applies no range check of
        // its own.
        ModifyVSync(amount);
    } else if (operation == "ModifyQualityLevel") {
        ModifyQualityLevel(amount);
    } else if (operation == "SwitchFullscreen") {
        // The toggle: its new state, or the other one when the button gives none.
        SwitchFullscreen(argument.is_boolean() ? argument.get<bool>() : !FullScreen());
    } else if (operation == "ModifyResolution") {
        ModifyResolution(amount);
    } else if (operation == "SetSelectedResolution") {
        SetSelectedResolution();
    } else if (operation == "ConfirmResolution") {
        // Null when the template has no confirmation panel. The operation then does nothing but
        // still counts as handled; DenyResolution works the same way.
        if (auto* confirmation = Confirmation()) {
            confirmation->OnOk();
        }
    } else if (operation == "DenyResolution") {
        if (auto* confirmation = Confirmation()) {
            confirmation->OnDeny();
        }
    } else if (operation == "EnableMobileUi") {
        EnableMobileUi();
    } else if (operation == "EnablePCUi") {
        EnablePCUi();
    } else if (operation == "EnableAllUi") {
        EnableAllUi();
    } else if (operation == "Close" || operation == "PreviousWindow") {
        // Both names close the window; PreviousWindow has no separate path.
        Close();
    } else if (operation == "GoToWindow") {
        GoToWindow(id);
    } else {
        // Reached only for an unknown name, so the caller can tell that nothing ran.
        return false;
    }
    return true;
}

}  // namespace Quorvel::UiImplementation
