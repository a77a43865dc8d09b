/*
 * Exercises the console with no command handler attached: keys go in through HandleKeyDown, whose
 * result tells whether the console used the key, and the tests then look at the entry, history and
 * coloured text. A new console starts hidden, so tests that type press Tab first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Development/GameConsole.h"

namespace {

using Quorvel::Development::ConsoleColour;
using Quorvel::Development::ConsoleKey;
using Quorvel::Development::GameConsole;

// A failed ASSERT here leaves only this helper; the calling test carries on.
void Type(GameConsole& console, const std::string& text) {
    console.SetEntry(text);
    ASSERT_TRUE(console.HandleKeyDown(ConsoleKey::Return));
}

TEST(ConsoleTests, LinesAreColouredNewestFirst) {
    GameConsole console;
    console.AddLine("one", ConsoleColour::White());
    console.AddLine("two", ConsoleColour::Yellow());
    EXPECT_EQ(console.Lines(), "<color=#FFEB04>two</color>\n<color=#FFFFFF>one</color>\n");
}

TEST(ConsoleTests, SubmittingEchoesRaisesAndMovesTheLineToTheFrontOfHistory) {
    GameConsole console;
    std::vector<std::string> entered;
    auto subscription = console.InputEntered.Subscribe([&](const std::string& e) { entered.push_back(e); });
    EXPECT_FALSE(console.HandleKeyDown(ConsoleKey::Return));  // hidden: keys pass through
    console.HandleKeyDown(ConsoleKey::Tab);
    EXPECT_FALSE(console.HandleKeyDown(ConsoleKey::Up));           // no history yet
    EXPECT_FALSE(console.HandleKeyDown(ConsoleKey::KeypadEnter));  // empty entry
    Type(console, "help");
    Type(console, "win");
    Type(console, "help");
    EXPECT_EQ(entered, (std::vector<std::string>{"help", "win", "help"}));
    // The repeated line is moved, not added: the history goes from help to win, help and then to
    // help, win.
    EXPECT_EQ(console.History(), (std::vector<std::string>{"help", "win"}));
    EXPECT_EQ(console.Entry(), "");
    EXPECT_EQ(console.Lines().rfind("<color=#FFFFFF>help</color>\n", 0), 0u);
}

TEST(ConsoleTests, HistoryCursorWalksAndRunsOffTheEnds) {
    GameConsole console;
    console.HandleKeyDown(ConsoleKey::Tab);
    Type(console, "c");
    Type(console, "b");
    Type(console, "a");  // history: a b c
    struct Step {
        ConsoleKey key;
        const char* entry;
    };
    // The steps share one cursor. The fourth Up passes the oldest line and empties the entry, Down
    // comes back in at "c", and leaving past "a" resets the walk so that Up gives "a" again.
    for (const Step s :
         {Step{ConsoleKey::Up, "a"}, Step{ConsoleKey::Up, "b"}, Step{ConsoleKey::Up, "c"},
          Step{ConsoleKey::Up, ""}, Step{ConsoleKey::Down, "c"}, Step{ConsoleKey::Down, "b"},
          Step{ConsoleKey::Down, "a"}, Step{ConsoleKey::Down, ""}, Step{ConsoleKey::Up, "a"}}) {
        EXPECT_TRUE(console.HandleKeyDown(s.key));
        EXPECT_EQ(console.Entry(), s.entry);
    }
    // The entry holds "a" from the last step, so Escape has something to clear.
    EXPECT_TRUE(console.HandleKeyDown(ConsoleKey::Escape));
    EXPECT_EQ(console.Entry(), "");
}

TEST(ConsoleTests, DisablingHidesButTabStillToggles) {
    GameConsole console;
    console.HandleKeyDown(ConsoleKey::Tab);
    console.SetDisable(true);
    EXPECT_FALSE(console.Shown());
    // Disable is still set here, yet Tab shows the console again.
    EXPECT_TRUE(console.HandleKeyDown(ConsoleKey::Tab));
    EXPECT_TRUE(console.Shown());
}

}  // namespace
