/*
 * Keeps one key per action in an array indexed by the action's number, filled from authored
 * defaults and then changed by saved text or by single rebinds. The defaults come from JSON
 * through HotkeyBindMap, which drops bad entries instead of failing. Serialize and Deserialize
 * exchange the array as lines of names, so saved text does not depend on the numeric values of
 * actions or keys.
 */
#include "Hotkeys/HotkeyConfig.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Input/KeyCodeNames.h"
#include "logging/QuorLog.h"

namespace Quorvel::Hotkeys {

using Utilities::Logging::QuorLog;

// Option names equal action names except "Defend", which maps to QuickDefend, so
// HotkeyActionFromName could not replace this chain.
HotkeyAction ToHotkeyAction(std::string_view option) {
    if (option == "Attack") {
        return HotkeyAction::Attack;
    }
    if (option == "Expand") {
        return HotkeyAction::Expand;
    }
    if (option == "BuildCruise") {
        return HotkeyAction::BuildCruise;
    }
    if (option == "BuildIRBM") {
        return HotkeyAction::BuildIRBM;
    }
    if (option == "BuildICBM") {
        return HotkeyAction::BuildICBM;
    }
    if (option == "Deconstruct") {
        return HotkeyAction::Deconstruct;
    }
    if (option == "Research") {
        return HotkeyAction::Research;
    }
    if (option == "Defend") {
        return HotkeyAction::QuickDefend;
    }
    throw std::out_of_range("option: " + std::string(option));
}

std::shared_ptr<HotkeyBindMap> HotkeyBindMap::FromAuthoredValues(const nlohmann::json& values) {
    std::vector<HotkeyBind> bindings;
    // The order matters: indexing a const JSON object by a missing key is undefined, so contains
    // must come before the lookup.
    if (!values.is_object() || !values.contains("bindings") || !values["bindings"].is_array()) {
        QuorLog::Error("The default hotkeys are not a list of bindings; no action has a default key");
        return std::make_shared<HotkeyBindMap>(std::move(bindings));
    }
    for (const auto& entry : values["bindings"]) {
        // Reads a field as text only after checking its type, because get would throw on a number
        // or a null and one bad entry would lose the whole map.
        const auto text = [&](const char* field) {
            return entry.is_object() && entry.contains(field) && entry[field].is_string()
                       ? entry[field].get<std::string>()
                       : std::string();
        };
        const auto action = HotkeyActionFromName(text("action"));
        const auto key = Engine::KeyCodeFromName(text("key"));
        if (!action || !key) {
            QuorLog::Error("A default hotkey is not an action with a key: " + entry.dump() + "; left out");
            continue;
        }
        bindings.push_back(HotkeyBind{*key, *action});
    }
    return std::make_shared<HotkeyBindMap>(std::move(bindings));
}

std::shared_ptr<HotkeyBindMap> HotkeyBindMap::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, malformed text gives a discarded value, which is tested below.
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!in || values.is_discarded()) {
        QuorLog::Error("The default hotkeys " + file.string() +
                       " could not be read; no action has a default key");
        return std::make_shared<HotkeyBindMap>(std::vector<HotkeyBind>{});
    }
    return FromAuthoredValues(values);
}

HotkeyConfig::HotkeyConfig(std::shared_ptr<const IHotkeyBindMap> defaults) : defaults_(std::move(defaults)) {
    ResetBinds();
}

void HotkeyConfig::ResetBinds() {
    // Clearing first leaves actions without a default on None instead of their previous key. If
    // the defaults list an action twice, the later entry wins.
    bindings_.fill(Engine::KeyCode::None);
    if (!defaults_) {
        return;
    }
    for (const auto& bind : defaults_->Bindings()) {
        const auto index = static_cast<std::size_t>(bind.Action);
        if (index < HotkeyActionCount) {
            bindings_[index] = bind.Key;
        }
    }
}

bool HotkeyConfig::ContainsKey(Engine::KeyCode key) const {
    for (auto bound : bindings_) {
        if (bound == key) {
            return true;
        }
    }
    return false;
}

// An action outside the table throws std::out_of_range, here and in RebindAction.
Engine::KeyCode HotkeyConfig::GetBindingForAction(HotkeyAction action) const {
    return bindings_.at(static_cast<std::size_t>(action));
}

// Other actions keep the same key, so a caller that wants it unique must call ClearBindingForKey
// first. Called afterwards, with Pause (1) newly given the key of Scan (6), it would find Pause
// first and take the new binding away.
void HotkeyConfig::RebindAction(HotkeyAction action, Engine::KeyCode key) {
    bindings_.at(static_cast<std::size_t>(action)) = key;
}

void HotkeyConfig::ClearBindingForKey(Engine::KeyCode key) {
    for (auto& bound : bindings_) {
        if (bound == key) {
            bound = Engine::KeyCode::None;
            return;
        }
    }
}

std::string HotkeyConfig::Serialize() const {
    std::string text;
    for (std::size_t i = 0; i < HotkeyActionCount; ++i) {
        auto name = Engine::KeyCodeName(bindings_[i]);
        // A key code without a name is written as None, so each line still has two words.
        text.append(HotkeyActionNames[i]).append(" ").append(name.empty() ? "None" : name).append("\n");
    }
    return text;
}

void HotkeyConfig::Deserialize(std::string_view data) {
    // Checked before anything is parsed, so a refused text changes no binding; exactly 65536
    // characters are still accepted.
    if (data.size() > MaximumTextLength) {
        QuorLog::Error("The saved hotkeys are " + std::to_string(data.size()) +
                       " characters long, not a key map; the keys stay as they are");
        return;
    }
    std::size_t at = 0;
    while (at < data.size()) {
        // A line ends at "\n", "\r" or "\r\n"; the text's last break ends its last line.
        std::size_t end = data.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            end = data.size();
        }
        const auto line = data.substr(at, end - at);
        at = end;
        if (at < data.size()) {
            // Steps over the break, counting "\r\n" as one: in "Pause Space\r\nScan S" the line
            // ends at 11 and the next starts at 13. Without the step the loop would stay on the
            // same break forever.
            at += data[at] == '\r' && at + 1 < data.size() && data[at + 1] == '\n' ? 2 : 1;
        }

        const auto firstSpace = line.find(' ');
        const auto actionWord = line.substr(0, firstSpace);
        const auto action = HotkeyActionFromName(actionWord);
        if (!action) {
            QuorLog::Warning("Couldn't deserialize action in line: " + std::string(line));
            continue;
        }
        // A line without a second word names no key.
        std::string_view keyWord;
        if (firstSpace != std::string_view::npos) {
            keyWord = line.substr(firstSpace + 1);
            // Anything after a second space is ignored.
            keyWord = keyWord.substr(0, keyWord.find(' '));
        }
        const auto key =
            firstSpace == std::string_view::npos ? std::nullopt : Engine::KeyCodeFromName(keyWord);
        if (!key) {
            QuorLog::Warning("Couldn't deserialize key in line: " + std::string(line));
            continue;
        }
        // Actions the text does not mention keep their current key, and a repeated action takes
        // its last readable line. Two actions may end up with the same key.
        bindings_[static_cast<std::size_t>(*action)] = *key;
    }
}

}  // namespace Quorvel::Hotkeys
