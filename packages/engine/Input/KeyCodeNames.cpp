/*
 * Translates between key codes and their names. KeyCodeName answers from strings built by rule for
 * the regular runs of keys and from a fixed table for the rest. KeyCodeFromName has no table of
 * its own: it walks AllKeyCodes and compares what KeyCodeName returns, so the two directions
 * cannot disagree. A new key outside the runs needs a line in the table as well as a place in
 * AllKeyCodes.
 */
#include "engine/Input/KeyCodeNames.h"

#include <array>
#include <string>
#include <utility>

namespace Quorvel::Engine {

namespace {

struct NamedKey {
    KeyCode Key;
    std::string_view Name;
};

// Letters, digits and function keys are named by rule; the rest by this table.
constexpr std::array<NamedKey, 45> NamedKeys{{
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightCommand, "RightCommand"},
    {KeyCode::LeftCommand, "LeftCommand"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
}};

// The names made by rule, built once: "A".."Z", "Alpha0".."Alpha9", "Keypad0".."Keypad9",
// "F1".."F12".
struct RuleNames {
    // Held as strings for the life of the program because KeyCodeName returns views into them.
    // Index 0 is the first key of the run.
    std::array<std::string, 26> Letters;
    std::array<std::string, 10> Alphas;
    std::array<std::string, 10> Keypads;
    std::array<std::string, 12> Functions;
    RuleNames() {
        for (int i = 0; i < 26; ++i) {
            Letters[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i));
        }
        for (int i = 0; i < 10; ++i) {
            Alphas[static_cast<std::size_t>(i)] = "Alpha" + std::to_string(i);
            Keypads[static_cast<std::size_t>(i)] = "Keypad" + std::to_string(i);
        }
        for (int i = 0; i < 12; ++i) {
            // Function keys count from 1, so index 0 holds "F1" and index 11 "F12".
            Functions[static_cast<std::size_t>(i)] = "F" + std::to_string(i + 1);
        }
    }
};

const RuleNames& Rules() {
    // Built on the first call and kept until the program exits, so views handed out earlier stay
    // valid.
    static const RuleNames names;
    return names;
}

// Both ends belong to the range.
bool InRange(KeyCode key, KeyCode first, KeyCode last) {
    return static_cast<int>(key) >= static_cast<int>(first) &&
           static_cast<int>(key) <= static_cast<int>(last);
}

// The key must not lie below first, as a negative difference would wrap to a huge index; callers
// test InRange beforehand.
std::size_t Offset(KeyCode key, KeyCode first) {
    return static_cast<std::size_t>(static_cast<int>(key) - static_cast<int>(first));
}

}  // namespace

// The runs are tried first, then the table. For example D is 100, and 100 - 97 gives index 3 in
// Letters, which is "D".
std::string_view KeyCodeName(KeyCode key) {
    if (InRange(key, KeyCode::A, KeyCode::Z)) {
        return Rules().Letters[Offset(key, KeyCode::A)];
    }
    if (InRange(key, KeyCode::Alpha0, KeyCode::Alpha9)) {
        return Rules().Alphas[Offset(key, KeyCode::Alpha0)];
    }
    if (InRange(key, KeyCode::Keypad0, KeyCode::Keypad9)) {
        return Rules().Keypads[Offset(key, KeyCode::Keypad0)];
    }
    if (InRange(key, KeyCode::F1, KeyCode::F12)) {
        return Rules().Functions[Offset(key, KeyCode::F1)];
    }
    for (const auto& named : NamedKeys) {
        if (named.Key == key) {
            return named.Name;
        }
    }
    // Reached for a number cast to KeyCode that matches no run and no table line.
    return {};
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // An empty name is turned away here because KeyCodeName uses the empty view for "no such key",
    // and the comparison below would take that as a match.
    if (name.empty()) {
        return std::nullopt;
    }
    for (auto key : AllKeyCodes) {
        // "None" is a name like the others and gives KeyCode::None, which is different from the
        // empty result for an unknown name.
        if (KeyCodeName(key) == name) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace Quorvel::Engine
