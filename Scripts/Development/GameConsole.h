#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reactive/Event.h"

namespace Quorvel::Development {

struct ConsoleColour {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;

    static constexpr ConsoleColour White() { return {255, 255, 255}; }
    // The replies' yellow.
    static constexpr ConsoleColour Yellow() { return {255, 235, 4}; }
};

enum class ConsoleKey { Tab, Return, KeypadEnter, Escape, Up, Down };

// The developer console's state: the entry, the history of entered lines (newest first) and
// the displayed lines (one text, newest line first). A view draws it and feeds it keys and clicks.
class GameConsole {
public:
    // The console of the running match, for the view that draws it; empty between matches.
    static std::weak_ptr<GameConsole>& Current();

    static constexpr const char* BUTTON_LABEL = ">_";
    static constexpr const char* COMMIT = "ENTER";

    Quor::Reactive::Event<const std::string&> InputEntered;

    // "<color=#RRGGBB>text</color>\n" before everything shown so far.
    void AddLine(const std::string& text, ConsoleColour colour);

    bool Disable() const { return disable_; }
    // Disabling also hides the console.
    void SetDisable(bool value);
    bool Stealth() const { return stealth_; }
    void SetStealth(bool value) { stealth_ = value; }
    bool Shown() const { return shown_; }
    void ToggleShown() { shown_ = !shown_; }

    const std::string& Entry() const { return entry_; }
    void SetEntry(std::string text) { entry_ = std::move(text); }
    const std::string& Lines() const { return lines_; }
    const std::vector<std::string>& History() const { return history_; }

    // A key-down; true when the console used it. Tab toggles the console, also while disabled;
    // the other keys act only while it is shown.
    bool HandleKeyDown(ConsoleKey key);
    // The commit button: submits a non-empty entry.
    void Submit();

private:
    void MoveCursor(bool older);

    bool disable_ = false;
    bool stealth_ = false;
    bool shown_ = false;
    std::string entry_;
    std::string lines_;
    std::vector<std::string> history_;
    std::optional<std::size_t> cursor_;
};

}  // namespace Quorvel::Development
