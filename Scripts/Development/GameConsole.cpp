/*
 * Holds the developer console's text state. Keys edit the entry or recall an older one, and
 * submitting it shows the line, raises InputEntered and files it in the history. The cursor is an
 * index into the history, 0 being the newest line, and is empty while nothing is recalled.
 */
#include "Development/GameConsole.h"

#include <fmt/format.h>
#include <algorithm>

namespace Quorvel::Development {

std::weak_ptr<GameConsole>& GameConsole::Current() {
    static std::weak_ptr<GameConsole> current;
    return current;
}

void GameConsole::AddLine(const std::string& text, ConsoleColour colour) {
    // Two padded hex digits per channel: the replies' yellow (255, 235, 4) becomes #FFEB04.
    lines_.insert(0,
                  fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>\n", colour.R, colour.G, colour.B, text));
}

void GameConsole::SetDisable(bool value) {
    disable_ = value;
    if (value) {
        shown_ = false;
    }
}

bool GameConsole::HandleKeyDown(ConsoleKey key) {
    if (key == ConsoleKey::Tab) {
        ToggleShown();
        return true;
    }
    if (!shown_) {
        return false;
    }
    switch (key) {
        case ConsoleKey::Return:
        case ConsoleKey::KeypadEnter:
            if (entry_.empty()) {
                return false;
            }
            Submit();
            return true;
        case ConsoleKey::Escape:
            entry_.clear();
            return true;
        case ConsoleKey::Up:
        case ConsoleKey::Down:
            if (history_.empty()) {
                return false;
            }
            MoveCursor(key == ConsoleKey::Up);
            return true;
        case ConsoleKey::Tab:
            break;
    }
    return false;
}

// With three lines, Up recalls 0, 1, 2 and then clears the entry; Down without a cursor starts at
// 2, the oldest.
void GameConsole::MoveCursor(bool older) {
    const auto count = static_cast<long>(history_.size());
    long next = 0;
    if (!cursor_) {
        next = older ? 0 : count - 1;
    } else {
        next = static_cast<long>(*cursor_) + (older ? 1 : -1);
    }
    if (next < 0 || next >= count) {
        cursor_.reset();
        entry_.clear();
        return;
    }
    cursor_ = static_cast<std::size_t>(next);
    entry_ = history_[*cursor_];
}

void GameConsole::Submit() {
    if (entry_.empty()) {
        return;
    }
    // The entry is emptied before the event, so text a listener sets survives.
    const std::string entry = std::move(entry_);
    entry_.clear();
    cursor_.reset();
    AddLine(entry, ConsoleColour::White());
    InputEntered.Raise(entry);
    // A repeated line moves to the front instead of appearing twice.
    std::erase(history_, entry);
    history_.insert(history_.begin(), entry);
}

}  // namespace Quorvel::Development
