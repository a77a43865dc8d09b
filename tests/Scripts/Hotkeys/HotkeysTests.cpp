/*
 * Covers the path from a key to a command: the bindings and their text form, the monitor that runs
 * commands on key presses, the controller that picks the monitor's group from the window on
 * screen, and the reporter for multi-select keys. The config tests work on text and values alone.
 * The others drive a Keys fixture, where a key press takes effect once the frame loop is stepped.
 * Commands fire only if their action's key was pressed and their group is the current one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "Hotkeys/HotkeyConfig.h"
#include "Hotkeys/HotkeyGroupController.h"
#include "Hotkeys/HotkeyMonitor.h"
#include "Hotkeys/MultiselectReporter.h"
#include "TestAssets.h"
#include "engine/Input/KeyCodeNames.h"
#include "reactive/Event.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::Hotkeys;
using Engine::KeyCode;
using Utilities::Logging::LogSeverity;

// Read afresh at each call, so a test cannot pass changed defaults on to the next.
std::shared_ptr<HotkeyBindMap> ShippedDefaults() {
    return HotkeyBindMap::Read(Testing::AssetsFolder() / "Input" / "Hotkeys.json");
}

TEST(HotkeyConfig, TheShippedDefaultsGiveEveryActionButNoneItsOwnKeyAndReadBackFromTheirText) {
    Testing::CapturingLog log;
    HotkeyConfig config(ShippedDefaults());
    EXPECT_TRUE(log.Messages(LogSeverity::Error).empty());
    // Bindings are indexed by action and the first is None, which has no key, so it is skipped
    // before looking for unbound actions.
    std::vector<KeyCode> keys(config.Bindings().begin() + 1, config.Bindings().end());
    EXPECT_EQ(std::count(keys.begin(), keys.end(), KeyCode::None), 0);
    // adjacent_find compares only neighbours, so the keys are sorted first to bring equal ones
    // together.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    // A is the select-all key while a multi-select key is held.
    EXPECT_FALSE(config.ContainsKey(KeyCode::A));

    const std::string text = config.Serialize();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    EXPECT_EQ(text.substr(0, text.find('\n')), "None None");
    // The line breaks on both sides make sure that the whole line matches and not a part of a
    // longer one.
    EXPECT_NE(text.find("\nAttack T\n"), std::string::npos);
    EXPECT_NE(text.find("\nRotateLeft LeftArrow\n"), std::string::npos);

    // Starts without defaults, so equal bindings can only have come from the text.
    HotkeyConfig read(nullptr);
    read.Deserialize(text);
    EXPECT_EQ(read.Bindings(), config.Bindings());
    EXPECT_TRUE(log.Messages(LogSeverity::Warning).empty());
}

// Serialised bindings store keys by name, so a key whose name did not read back would be lost on
// loading. Names are matched with case, and a number is not taken as a key code.
TEST(HotkeyConfig, EveryKeyNameReadsBackToItsKey) {
    for (auto key : Engine::AllKeyCodes) {
        const auto name = Engine::KeyCodeName(key);
        ASSERT_FALSE(name.empty()) << static_cast<int>(key);
        EXPECT_EQ(Engine::KeyCodeFromName(name), key) << name;
    }
    EXPECT_FALSE(Engine::KeyCodeFromName("a"));
    EXPECT_FALSE(Engine::KeyCodeFromName("97"));
}

// Names must match exactly, and numbers are refused for the action and for the key. The action is
// checked first, so a line whose action is unknown gives the action warning only. In "Attack  Q"
// the second space leaves an empty word where the key should be, so the key is what fails.
TEST(HotkeyConfig, ABadLineIsLoggedAndSkippedAndTheRestStillApplies) {
    struct Case {
        std::string line;
        std::string warning;
    };
    const std::vector<Case> cases{
        {"Launch Q", "Couldn't deserialize action in line: Launch Q"},
        {"attack Q", "Couldn't deserialize action in line: attack Q"},
        {"Attack Keypad", "Couldn't deserialize key in line: Attack Keypad"},
        {"Attack q", "Couldn't deserialize key in line: Attack q"},
        {"Attack", "Couldn't deserialize key in line: Attack"},
        {"Attack ", "Couldn't deserialize key in line: Attack "},
        {"Attack  Q", "Couldn't deserialize key in line: Attack  Q"},
        {"14 Q", "Couldn't deserialize action in line: 14 Q"},
        {"99 Q", "Couldn't deserialize action in line: 99 Q"},
        {"-1 Q", "Couldn't deserialize action in line: -1 Q"},
        {"Attack 113", "Couldn't deserialize key in line: Attack 113"},
        {"", "Couldn't deserialize action in line: "},
    };
    for (const auto& c : cases) {
        // Starting from full defaults shows that the bad line leaves its action's old key in place
        // instead of clearing it.
        HotkeyConfig config(ShippedDefaults());
        const auto before = config.Bindings();
        Testing::CapturingLog log;
        // The good line comes after the bad one, so it would be lost if reading stopped at the
        // first mistake.
        config.Deserialize(c.line + "\nExpand Q\n");
        auto expected = before;
        expected[static_cast<std::size_t>(HotkeyAction::Expand)] = KeyCode::Q;
        EXPECT_EQ(config.Bindings(), expected) << c.line;
        EXPECT_EQ(log.Messages(LogSeverity::Warning), std::vector<std::string>{c.warning}) << c.line;
    }
}

TEST(HotkeyConfig, LineBreaksOfEveryKindAndWordsAfterTheKey) {
    HotkeyConfig config(nullptr);
    // The carriage return after the first Q must not become part of the key's name, and a lone one
    // has to end the line as well. Words after the key are ignored.
    config.Deserialize("Attack Q\r\nExpand W extra words\rPause Space\nDeselect None");
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Attack), KeyCode::Q);
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Expand), KeyCode::W);
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Pause), KeyCode::Space);
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Deselect), KeyCode::None);
}

// Neither an empty text, nor one a single character over the limit, nor one of stray bytes changes
// a binding. The first two log one error between them.
TEST(HotkeyConfig, AnUnreadableTextLeavesTheDefaults) {
    HotkeyConfig config(ShippedDefaults());
    const auto defaults = config.Bindings();
    Testing::CapturingLog log;
    config.Deserialize("");
    config.Deserialize(std::string(HotkeyConfig::MaximumTextLength + 1, '\x01'));
    EXPECT_EQ(config.Bindings(), defaults);
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 1u);
    static constexpr char garbage[] = "\x01\xff garbage\0Attack";
    // The length is given explicitly because the text contains a zero byte, at which a string
    // built from the pointer alone would end. Subtracting 1 leaves out only the closing
    // terminator.
    config.Deserialize(std::string(garbage, sizeof garbage - 1));
    EXPECT_EQ(config.Bindings(), defaults);
}

// First means first in the order of the actions, not of the rebinding: Pause comes before Attack.
// Two actions may share a key, so after one clearing Q is still in use.
TEST(HotkeyConfig, ClearingAKeyTakesItFromTheFirstActionOnly) {
    HotkeyConfig config(nullptr);
    // Without defaults the actions are unbound, which counts as being bound to None.
    EXPECT_TRUE(config.ContainsKey(KeyCode::None));
    config.RebindAction(HotkeyAction::Pause, KeyCode::Q);
    config.RebindAction(HotkeyAction::Attack, KeyCode::Q);
    EXPECT_TRUE(config.ContainsKey(KeyCode::Q));
    config.ClearBindingForKey(KeyCode::Q);
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Pause), KeyCode::None);
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Attack), KeyCode::Q);
    // Resetting goes back to the defaults, here none at all, so Attack loses Q too.
    config.ResetBinds();
    EXPECT_FALSE(config.ContainsKey(KeyCode::Q));
}

// Options are looked up by their own text, which need not be the action's name: "Defend" gives
// QuickDefend, while "QuickDefend" itself is no option and throws.
TEST(HotkeyConfig, RadialOptionsHaveTheirActionsAndAnyOtherTextIsOutOfRange) {
    EXPECT_EQ(ToHotkeyAction("Attack"), HotkeyAction::Attack);
    EXPECT_EQ(ToHotkeyAction("Defend"), HotkeyAction::QuickDefend);
    EXPECT_EQ(ToHotkeyAction("BuildIRBM"), HotkeyAction::BuildIRBM);
    EXPECT_EQ(ToHotkeyAction("Deconstruct"), HotkeyAction::Deconstruct);
    EXPECT_THROW(ToHotkeyAction("QuickDefend"), std::out_of_range);
}

// Four entries, two of them good. Both good ones are for Pause, and Space replaces P. The unknown
// action and the entry without a key log one error each, and Attack stays unbound.
TEST(HotkeyBindMap, ABrokenEntryIsLoggedAndLeftOutAndALaterEntryWins) {
    Testing::CapturingLog log;
    auto map = HotkeyBindMap::FromAuthoredValues(nlohmann::json::parse(
        R"({"bindings": [{"action": "Pause", "key": "P"}, {"action": "Pause", "key": "Space"},
                         {"action": "Nothing", "key": "Q"}, {"action": "Attack"}]})"));
    HotkeyConfig config(map);
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Pause), KeyCode::Space);
    EXPECT_EQ(config.GetBindingForAction(HotkeyAction::Attack), KeyCode::None);
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 2u);
}

// A frame loop with the input and the real-time loop, as a match has them.
struct Keys {
    // Declared first because the input and the update manager are both built on it.
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::Input> input = std::make_shared<Engine::Input>(*frames);
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(
            std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);

    // Press and release each get their own frame, so a second Tap of the same key counts as a new
    // press.
    void Tap(KeyCode key) {
        input->PressKey(key);
        frames->Step(0.02f);
        input->ReleaseKey(key);
        frames->Step(0.02f);
    }
};

// Attack is bound and registered before Pause, yet Pause fires first, so the order is that of the
// actions. Registering again for the same action and group replaces the earlier command, hence no
// "first pause"; the same action in another group is kept apart.
TEST(HotkeyMonitor, ActionsOnOneKeyAllFireInActionOrderOnlyInTheCurrentGroup) {
    Keys keys;
    auto config = std::make_shared<HotkeyConfig>(nullptr);
    config->RebindAction(HotkeyAction::Attack, KeyCode::Q);
    config->RebindAction(HotkeyAction::Pause, KeyCode::Q);
    HotkeyMonitor monitor(config, keys.input, keys.loop);
    std::vector<std::string> fired;
    const auto record = [&](std::string what) {
        return std::make_shared<ConfigurableCommand>([&fired, what] { fired.push_back(what); });
    };
    monitor.RegisterCommand(HotkeyAction::Attack, HotkeyGroup::Game, record("attack"));
    monitor.RegisterCommand(HotkeyAction::Pause, HotkeyGroup::Game, record("first pause"));
    monitor.RegisterCommand(HotkeyAction::Pause, HotkeyGroup::Game, record("pause"));
    monitor.RegisterCommand(HotkeyAction::Pause, HotkeyGroup::Pause, record("unpause"));
    // This command's condition says no. It has no key until Expand is bound to E further down, and
    // even then it must not run.
    monitor.RegisterCommand(
        HotkeyAction::Expand, HotkeyGroup::Game,
        std::make_shared<ConfigurableCommand>([&] { fired.push_back("refused"); }, [] { return false; }));

    keys.Tap(KeyCode::Q);
    EXPECT_TRUE(fired.empty());  // group None
    monitor.SetGroup(HotkeyGroup::Game);
    keys.Tap(KeyCode::Q);
    EXPECT_EQ(fired, (std::vector<std::string>{"pause", "attack"}));
    fired.clear();
    monitor.SetGroup(HotkeyGroup::Pause);
    keys.Tap(KeyCode::Q);
    EXPECT_EQ(fired, std::vector<std::string>{"unpause"});
    // A rebinding reaches the running monitor; an unbound key and a refusing command do nothing.
    fired.clear();
    monitor.SetGroup(HotkeyGroup::Game);
    // The monitor was built with this config and looks keys up in it as they are pressed, so it
    // needs no notice of the change.
    config->RebindAction(HotkeyAction::Expand, KeyCode::E);
    keys.Tap(KeyCode::E);
    keys.Tap(KeyCode::W);
    monitor.UnregisterCommand(HotkeyAction::Pause, HotkeyGroup::Game);
    // Nothing was ever registered for Scan; removing it has no effect and leaves the Attack
    // command in place.
    monitor.UnregisterCommand(HotkeyAction::Scan, HotkeyGroup::Game);
    keys.Tap(KeyCode::Q);
    EXPECT_EQ(fired, std::vector<std::string>{"attack"});
}

// A command that holds what registered it, which holds the monitor: the match's end (the
// monitor's Dispose) lets both go.
TEST(HotkeyMonitor, DisposingLetsGoOfTheCommandsThatHoldIt) {
    Keys keys;
    auto monitor =
        std::make_shared<HotkeyMonitor>(std::make_shared<HotkeyConfig>(nullptr), keys.input, keys.loop);
    monitor->RegisterCommand(
        HotkeyAction::Pause, HotkeyGroup::Game,
        std::make_shared<ConfigurableCommand>([held = monitor] { held->SetGroup(HotkeyGroup::None); }));
    // A weak pointer does not keep the monitor alive. After reset the command's captured copy
    // would still own it, so the pointer expires only if Dispose has dropped the command.
    std::weak_ptr<HotkeyMonitor> watched = monitor;
    monitor->Dispose();
    monitor.reset();
    EXPECT_TRUE(watched.expired());
}

struct Windows final : ICurrentWindow {
    std::string id;
    Quor::Reactive::Event<> changed;
    std::string CurrentWindowId() const override { return id; }
    Quor::Reactive::Event<>& CurrentWindowChanged() override { return changed; }
    // The id is set before the event is raised, because a listener asks for the current window
    // when it is told of the change.
    void Show(std::string window) {
        id = std::move(window);
        changed.Raise();
    }
};

// The group is taken from the open window when the controller is built, without waiting for a
// change. A window with no hotkeys, or no window at all, gives None.
TEST(HotkeyGroupController, TheGroupFollowsTheWindowOnScreen) {
    Keys keys;
    auto monitor =
        std::make_shared<HotkeyMonitor>(std::make_shared<HotkeyConfig>(nullptr), keys.input, keys.loop);
    auto windows = std::make_shared<Windows>();
    windows->id = "Pause";
    HotkeyGroupController controller(monitor, windows);
    EXPECT_EQ(monitor->Group(), HotkeyGroup::Pause);
    for (const auto& [window, group] :
         std::vector<std::pair<std::string, HotkeyGroup>>{{"Game", HotkeyGroup::Game},
                                                          {"Research", HotkeyGroup::Research},
                                                          {"Diplomacy", HotkeyGroup::Diplomacy},
                                                          {"Ending", HotkeyGroup::None},
                                                          {"", HotkeyGroup::None}}) {
        windows->Show(window);
        EXPECT_EQ(monitor->Group(), group) << window;
    }
    controller.Dispose();
    // The last group was None, so a controller that still listened would show itself by switching
    // to Game.
    windows->Show("Game");
    EXPECT_EQ(monitor->Group(), HotkeyGroup::None);
}

// The first multi-select key held becomes the active one and is the only one reported. Pressing or
// releasing a second changes nothing while the first stays down.
TEST(MultiselectReporter, AHeldMultiselectKeyTurnsAIntoSelectAll) {
    Keys keys;
    MultiselectReporter reporter(keys.loop, keys.input, MultiselectReporter::MatchKeys());
    std::vector<bool> changes;
    int selectAll = 0;
    auto changed = reporter.MultiselectChanged().Subscribe([&](bool held) { changes.push_back(held); });
    auto all = reporter.SelectAllRequested().Subscribe([&] { ++selectAll; });

    // Without a multi-select key A means nothing special, and it is not reported as a change
    // either.
    keys.Tap(KeyCode::A);
    EXPECT_EQ(selectAll, 0);
    EXPECT_TRUE(changes.empty());

    keys.input->PressKey(KeyCode::LeftShift);
    keys.frames->Step(0.02f);
    keys.input->PressKey(KeyCode::RightControl);
    keys.frames->Step(0.02f);
    keys.Tap(KeyCode::A);
    // Two multi-select keys are down, yet a single tap of A asks for select-all once.
    EXPECT_EQ(selectAll, 1);
    keys.input->ReleaseKey(KeyCode::RightControl);  // not the held one: nothing changes
    keys.frames->Step(0.02f);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(reporter.ActiveKey(), KeyCode::LeftShift);
    keys.input->ReleaseKey(KeyCode::LeftShift);
    keys.frames->Step(0.02f);
    // One change for the press and one for the release, although four presses and releases of
    // multi-select keys took place.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    keys.Tap(KeyCode::A);
    EXPECT_EQ(selectAll, 1);
    // The Command keys count too.
    keys.input->PressKey(KeyCode::LeftCommand);
    keys.frames->Step(0.02f);
    EXPECT_EQ(reporter.ActiveKey(), KeyCode::LeftCommand);
}

}  // namespace
