/*
 * Defines the engine's key codes and, at compile time, one array listing them all. KeyRange builds
 * a run of consecutive codes and JoinKeys strings such runs and a few hand-written pieces together
 * into AllKeyCodes. The array does not follow the enumeration by itself: a new enumerator has to
 * be added to it too, or a search through the array, such as KeyCodeFromName, will not find it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace Quorvel::Engine {

// The keys the engine knows; None (0) means no key. Letters use their lower-case
// character codes, as do digits and punctuation.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    // Enumerators without a value count on from the one before, so Alpha9 is 57. KeyCodeNames.cpp
    // relies on digits, letters, keypad digits and function keys being unbroken runs.
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    // Code 272 has no key, which is why AllKeyCodes joins the ranges 256 to 271 and 273 to 293
    // instead of using one.
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    RightCommand = 309,
    LeftCommand = 310,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

namespace Detail {
// Both ends are included: KeyRange<50, 57> gives 8 keys, Alpha2 to Alpha9. The cast accepts any
// number, so a range must not span a gap in the enumeration.
template <int First, int Last>
constexpr auto KeyRange() {
    std::array<KeyCode, Last - First + 1> keys{};
    for (int i = First; i <= Last; ++i) {
        keys[static_cast<std::size_t>(i - First)] = static_cast<KeyCode>(i);
    }
    return keys;
}
// The result is as long as the parts together. The comma fold copies them from left to right, with
// the write position moving on by each part's length, so ascending parts give an ascending result.
template <std::size_t... N>
constexpr auto JoinKeys(const std::array<KeyCode, N>&... parts) {
    std::array<KeyCode, (N + ...)> keys{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), keys.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return keys;
}
}  // namespace Detail

// Every KeyCode value, in ascending order of value.
inline constexpr auto AllKeyCodes = Detail::JoinKeys(
    std::array<KeyCode, 14>{KeyCode::None, KeyCode::Backspace, KeyCode::Tab, KeyCode::Return, KeyCode::Pause,
                            KeyCode::Escape, KeyCode::Space, KeyCode::Quote, KeyCode::Comma, KeyCode::Minus,
                            KeyCode::Period, KeyCode::Slash, KeyCode::Alpha0, KeyCode::Alpha1},
    Detail::KeyRange<50, 57>(),
    std::array<KeyCode, 7>{KeyCode::Semicolon, KeyCode::Equals, KeyCode::LeftBracket, KeyCode::Backslash,
                           KeyCode::RightBracket, KeyCode::BackQuote, KeyCode::A},
    Detail::KeyRange<98, 122>(), std::array<KeyCode, 1>{KeyCode::Delete}, Detail::KeyRange<256, 271>(),
    Detail::KeyRange<273, 293>(), Detail::KeyRange<303, 310>(), Detail::KeyRange<323, 325>());

}  // namespace Quorvel::Engine
