#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Hotkeys/HotkeyAction.h"
#include "engine/Input/KeyCode.h"

namespace Quorvel::Hotkeys {

// The authored default keys.
class IHotkeyBindMap {
public:
    virtual ~IHotkeyBindMap() = default;
    virtual const std::vector<HotkeyBind>& Bindings() const = 0;
};

class HotkeyBindMap final : public IHotkeyBindMap {
public:
    explicit HotkeyBindMap(std::vector<HotkeyBind> bindings) : bindings_(std::move(bindings)) {}

    // {"bindings": [{"action": "Pause", "key": "Space"}, ...]}: names as the "HOTKEYS" text
    // writes them. An entry that names no action or no key is logged and left out.
    static std::shared_ptr<HotkeyBindMap> FromAuthoredValues(const nlohmann::json& values);
    // The same from a file (Assets/Input/Hotkeys.json); unreadable, logged, and an empty map.
    static std::shared_ptr<HotkeyBindMap> Read(const std::filesystem::path& file);

    const std::vector<HotkeyBind>& Bindings() const override { return bindings_; }

private:
    std::vector<HotkeyBind> bindings_;
};

// The player's key for each action: the defaults of the authored map, overridden action by
// action by the "HOTKEYS" text. One instance serves the rebinding window and the match.
class HotkeyConfig {
public:
    explicit HotkeyConfig(std::shared_ptr<const IHotkeyBindMap> defaults);

    const std::array<Engine::KeyCode, HotkeyActionCount>& Bindings() const { return bindings_; }
    // Every action back to its default key (None when the map has none).
    void ResetBinds();
    // Whether any action, None included, is bound to the key.
    bool ContainsKey(Engine::KeyCode key) const;
    Engine::KeyCode GetBindingForAction(HotkeyAction action) const;
    void RebindAction(HotkeyAction action, Engine::KeyCode key);
    // The first action, in action order, bound to the key loses it; only that one.
    void ClearBindingForKey(Engine::KeyCode key);

    // One line per action, in action order: "<action> <key>" and a line break.
    std::string Serialize() const;
    // Applies each readable line of such a text; other lines are logged and skipped.
    void Deserialize(std::string_view data);

    // Texts longer than this are not read at all (a broken preference, not a key map).
    static constexpr std::size_t MaximumTextLength = 64 * 1024;

private:
    std::shared_ptr<const IHotkeyBindMap> defaults_;
    std::array<Engine::KeyCode, HotkeyActionCount> bindings_{};
};

}  // namespace Quorvel::Hotkeys
