/*
 * Runs cheat commands by entering lines in a real GameConsole: CheatsHandler answers each line,
 * and the reply is read back from the console's text. Diplomacy, turbo and country cheats are
 * fakes that record what they were asked to do, while BotOverrides and the SuperpowerModels are
 * the real classes, so a test can compare the reply with the effect. State carries over between
 * the lines of one test, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Bots/BotOverrides.h"
#include "CapturingLog.h"
#include "Countries/ICountryController.h"
#include "Development/CheatsHandler.h"
#include "Diplomacy/IDiplomacyController.h"
#include "GameActions/IGameActionCheats.h"
#include "Superpowers/SuperpowerModel.h"

namespace {

using namespace Quorvel;
using Development::CheatsHandler;
using Development::GameConsole;

// Keeps the power list of each call, so a refused treaty leaves the vector empty and a forged one
// adds a single entry.
struct FakeDiplomacy final : Diplomacy::IDiplomacyCheats {
    std::vector<Development::SuperpowerList> forged;
    void ForgeTreaty(const Development::SuperpowerList& powers) override { forged.push_back(powers); }
};
struct FakeTurbo final : GameActions::IGameActionCheats {
    bool turbo = false;
    void SetTurbo(bool value) override { turbo = value; }
};
// The getter has to return what was last set, because the immortal command takes no argument and
// switches between on and off.
struct FakeCountries final : Countries::ICountryCheats {
    bool immortal = false;
    bool Immortal() const override { return immortal; }
    void SetImmortal(bool value) override { immortal = value; }
};

class CheatsTest : public ::testing::Test {
protected:
    std::shared_ptr<GameConsole> console = std::make_shared<GameConsole>();
    std::shared_ptr<Bots::BotOverrides> bots = std::make_shared<Bots::BotOverrides>();
    std::shared_ptr<FakeDiplomacy> diplomacy = std::make_shared<FakeDiplomacy>();
    std::shared_ptr<FakeTurbo> turbo = std::make_shared<FakeTurbo>();
    std::shared_ptr<FakeCountries> countries = std::make_shared<FakeCountries>();
    // The research log identifies powers by these ids: 3 is Russia, 1 Australia and 2 Chile. They
    // do not follow the order of the lists below, so an expected "3-", "1-", "2-" also pins the
    // list order.
    std::shared_ptr<Superpowers::SuperpowerModel> russia = std::make_shared<Superpowers::SuperpowerModel>(3);
    std::shared_ptr<Superpowers::SuperpowerModel> australia =
        std::make_shared<Superpowers::SuperpowerModel>(1);
    std::shared_ptr<Superpowers::SuperpowerModel> chile = std::make_shared<Superpowers::SuperpowerModel>(2);
    std::vector<std::string> researched;
    // Has to stay below the pointers above. Members are initialised in the order of their
    // declaration, and Services() reads those pointers while cheats is being built.
    CheatsHandler cheats{console, Services()};

    Development::CheatsServices Services() {
        Development::CheatsServices s;
        s.BotOverrides = bots;
        s.Diplomacy = diplomacy;
        s.GameActions = turbo;
        s.Countries = countries;
        s.AllSuperpowers = [this] {
            return std::vector<Development::NamedSuperpower>{
                {"Russia", russia}, {"Australia", australia}, {"Chile", chile}};
        };
        s.PlayersSuperpowers = [this] { return Development::SuperpowerList{russia, australia, chile}; };
        // Russia is the local power, so win spares it and lose kills it.
        s.LocalSuperpower = [this] { return russia; };
        s.IsPeacePossible = [] { return false; };
        // Notes a call as the id followed by "+" when all is true and "-" when it is false, so
        // "3+" is Russia with everything.
        s.MaxResearch = [this](const std::shared_ptr<Superpowers::ISuperpower>& p, bool all) {
            researched.push_back(std::to_string(p->Id()) + (all ? "+" : "-"));
        };
        return s;
    }
    // Types the line and returns the console's reply (its newest line).
    std::string Enter(const std::string& line) {
        // Toggled only while hidden, because a second toggle would close a console that an earlier
        // Enter had opened.
        if (!console->Shown()) {
            console->ToggleShown();
        }
        console->SetEntry(line);
        console->Submit();
        const std::string& lines = console->Lines();
        // Lines puts the newest line first, so the first ">" ends that line's opening colour tag
        // and the reply starts right after it.
        const std::size_t start = lines.find('>') + 1;
        // The newline is part of the search because a reply can hold colour tags of its own: in
        // the "No such power" reply the inner closing tag is followed by the outer one, and only
        // the outer one is followed by a newline.
        return lines.substr(start, lines.find("</color>\n") - start);
    }
};

TEST_F(CheatsTest, LookupIgnoresCaseAndEchoesAnUnknownNameAsTyped) {
    EXPECT_EQ(Enter("FrEeZe true"), "Bots are now frozen");
    EXPECT_TRUE(bots->Freeze());
    EXPECT_EQ(Enter("Teleport home"), "Command Teleport is not registered");
    // Held as a separate string so that the submit below cannot change it.
    const std::string before = console->Lines();
    console->SetEntry("   ");
    console->Submit();
    // Cutting after the first newline removes just the newest line, so equality means that a
    // single line was added.
    EXPECT_EQ(console->Lines().substr(console->Lines().find('\n') + 1), before);  // echoed, no reply
}

TEST_F(CheatsTest, BooleanArgumentsAreCheckedBeforeAnyEffect) {
    struct Case {
        const char* line;
        const char* reply;
    };
    // The cases share one handler and run in order, so turbo goes on and then off. The three
    // refused freeze lines must leave Freeze as it was, which is checked after the loop. "TRUE"
    // and "False" show that the case of the argument does not matter.
    for (const Case c : {Case{"freeze", "Argument missing"}, Case{"freeze maybe", "Invalid argument"},
                         Case{"freeze  true", "Invalid argument"},  // two spaces: an empty first argument
                         Case{"override TRUE", "Override is now active"}, Case{"turbo true", "Turbo is on."},
                         Case{"turbo False", "Turbo is off."}}) {
        EXPECT_EQ(Enter(c.line), c.reply) << c.line;
    }
    EXPECT_FALSE(bots->Freeze());
    EXPECT_TRUE(bots->Override());
    EXPECT_FALSE(turbo->turbo);
}

TEST_F(CheatsTest, TreatyNeedsTwoKnownNamesAndForgesNothingOtherwise) {
    EXPECT_EQ(Enter("treaty Russia"), "Argument missing");
    EXPECT_EQ(Enter("treaty Russia Austrlia"), "No such power: <color=red>Austrlia</color>");
    EXPECT_EQ(Enter("treaty Russia russia"), "No such power: <color=red>russia</color>");  // names are exact
    EXPECT_TRUE(diplomacy->forged.empty());
    EXPECT_EQ(Enter("treaty Russia Australia Chile"), "Treaty forged");
    // Three names make one treaty among all three, not one for each pair.
    ASSERT_EQ(diplomacy->forged.size(), 1u);
    EXPECT_EQ(diplomacy->forged[0], (Development::SuperpowerList{russia, australia, chile}));
}

TEST_F(CheatsTest, KillWinAndLoseMarkTheRightPowersDead) {
    EXPECT_EQ(Enter("kill Chile"), "Power killed.");
    EXPECT_FALSE(chile->IsAlive());
    EXPECT_TRUE(australia->IsAlive());
    // Chile is already dead at this point, so Australia is the enemy that win still has to kill.
    EXPECT_EQ(Enter("win"), "All enemy superpowers have been killed");
    EXPECT_FALSE(australia->IsAlive());
    EXPECT_TRUE(russia->IsAlive());
    EXPECT_EQ(Enter("lose"), "Player superpower have been killed");
    EXPECT_FALSE(russia->IsAlive());
    EXPECT_EQ(Enter("truewin"), "True win is not possible anymore");
}

TEST_F(CheatsTest, DevTogglesEveryFlagAndResearch) {
    EXPECT_EQ(Enter("dev"), "Dev mode: on");
    EXPECT_TRUE(bots->Freeze() && bots->Override() && turbo->turbo);
    // Switching dev mode on researches for the local power alone, with all false.
    EXPECT_EQ(researched, std::vector<std::string>{"3-"});
    EXPECT_EQ(Enter("dev"), "Dev mode: off");
    EXPECT_FALSE(bots->Freeze() || bots->Override() || turbo->turbo);
    // Cleared so that the entries of the dev lines do not mix with those of the two commands
    // below.
    researched.clear();
    Enter("research");
    Enter("starwars");
    // research adds "3+", the local power with all true; starwars then adds one "-" entry for each
    // of the three players' powers.
    EXPECT_EQ(researched, (std::vector<std::string>{"3+", "3-", "1-", "2-"}));
}

TEST_F(CheatsTest, ConsoleSwitchesAndImmortality) {
    EXPECT_EQ(Enter("immortal"), "Non omnis moriar. Immortality ON");
    EXPECT_EQ(Enter("immortal"), "Memento mori. Immortality Off");
    EXPECT_EQ(Enter("stealth"), "Sneaky, sneaky!");
    EXPECT_TRUE(console->Stealth());
    // hide closes the console while its own line is being handled. The reply still reaches Lines,
    // which Enter can read from a hidden console.
    EXPECT_EQ(Enter("hide"), "OK");
    EXPECT_TRUE(console->Disable());
    EXPECT_FALSE(console->Shown());
}

TEST_F(CheatsTest, HelpListsEveryCommandInRegistrationOrder) {
    const std::vector<std::string> order{
        "help",   "win",  "lose",  "truewin", "research", "research-s", "freeze", "override",
        "treaty", "kill", "turbo", "dev",     "starwars", "stealth",    "hide",   "immortal"};
    EXPECT_EQ(cheats.Commands(), order);
    const std::string help = cheats.ExecuteCommand("help", {});
    // rfind with position 0 matches only at the start of the text, so a result of 0 means "begins
    // with". The prefix stops at the win heading, which leaves the later descriptions free to
    // change.
    EXPECT_EQ(help.rfind("<b>help</b>: Prints all available commands with their descriptions to the console\n"
                         "\t<i>help</i>\n<b>win</b>: ",
                         0),
              0u);
    Testing::CapturingLog log;
    // "HELP" collides with help because command names are compared without regard to case.
    cheats.AddCommand(
        "HELP", [](const std::vector<std::string>&) { return std::string(); }, "", "");
    cheats.AddCommand("nothing", nullptr, "", "");
    EXPECT_TRUE(log.Contains("Command help won't be added twice"));
    EXPECT_TRUE(log.Contains("Cannot add command with null handler. Command was nothing"));
    // Neither refused command may leave an entry behind.
    EXPECT_EQ(cheats.Commands().size(), order.size());
}

}  // namespace
