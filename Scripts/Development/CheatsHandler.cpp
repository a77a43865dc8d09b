/*
 * Runs typed cheats against a live match. The constructor registers the built-in commands and then
 * subscribes to the console; from there a submitted line is split at spaces, its first piece is
 * looked up in commands_, the handler runs and the text it returns is printed. commands_ holds the
 * handlers by lower-case name, and order_ keeps the same keys in registration order for the help
 * listing. Handlers reach the match through services_, where a member may be null: the effect is
 * then skipped or the command refuses. The dev command runs other commands through the same
 * lookup.
 */
#include "Development/CheatsHandler.h"

#include <optional>

#include "Bots/IBotOverrides.h"
#include "Countries/ICountryController.h"
#include "Diplomacy/IDiplomacyController.h"
#include "GameActions/IGameActionCheats.h"
#include "Superpowers/ISuperpower.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"

namespace Quorvel::Development {

namespace {

using Utilities::Logging::QuorLog;

constexpr const char* ArgumentMissing = "Argument missing";
constexpr const char* InvalidArgument = "Invalid argument";

// Ignores ASCII case but accepts just these two words: "TRUE" gives true, while "1", "yes" or an
// empty text give nullopt, which Switch answers with InvalidArgument.
std::optional<bool> ParseBool(const std::string& text) {
    const std::string lower = Text::ToLowerAscii(text);
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    return std::nullopt;
}

std::string NoSuchPower(const std::string& name) {
    return "No such power: <color=red>" + name + "</color>";
}

// A boolean switch command: the reply for the parsed argument, or the argument's fault.
CheatCommandHandler Switch(std::function<std::string(bool)> apply) {
    // The checks come before apply, so a bad argument changes nothing in the match. Only args[0]
    // is read: "freeze FALSE now" calls apply(false), while "freeze on" and a bare "freeze" never
    // reach it.
    return [apply = std::move(apply)](const std::vector<std::string>& args) -> std::string {
        if (args.empty()) {
            return ArgumentMissing;
        }
        const auto value = ParseBool(args[0]);
        if (!value) {
            return InvalidArgument;
        }
        return apply(*value);
    };
}

}  // namespace

CheatsHandler::CheatsHandler(std::shared_ptr<GameConsole> console, CheatsServices services)
    : console_(std::move(console)), services_(std::move(services)) {
    // Registering before subscribing means the first entry already finds the full table. It also
    // gives the built-in commands their names first, so a later AddCommand cannot replace one.
    RegisterCommands();
    input_ = console_->InputEntered.Subscribe([this](const std::string& entry) { OnInput(entry); });
}

void CheatsHandler::AddCommand(const std::string& name, CheatCommandHandler handler, std::string description,
                               std::string exampleUsage) {
    const std::string key = Text::ToLowerAscii(name);
    // The first registration keeps the name. Keys are compared in lower case, so "Kill" after
    // "kill" counts as a duplicate. This refusal and the next one log and return, leaving
    // commands_ and order_ untouched.
    if (commands_.contains(key)) {
        QuorLog::Error("Command " + key + " won't be added twice");
        return;
    }
    if (!handler) {
        QuorLog::Error("Cannot add command with null handler. Command was " + key);
        return;
    }
    // Both containers take the key together. The help command relies on that: it looks up each
    // entry of order_ with at(), which throws for a missing key.
    commands_.emplace(key,
                      CheatCommandData{std::move(handler), std::move(description), std::move(exampleUsage)});
    order_.push_back(key);
}

std::string CheatsHandler::ExecuteCommand(const std::string& name, const std::vector<std::string>& args) {
    const auto it = commands_.find(Text::ToLowerAscii(name));
    if (it == commands_.end()) {
        return "Command " + name + " is not registered";
    }
    return it->second.Handler(args);
}

void CheatsHandler::OnInput(const std::string& entry) {
    if (Text::Trim(entry).empty()) {
        return;
    }
    // For "kill russia" the first space is at 4, giving "kill"; start becomes 5, no further space
    // is found, and substr with npos takes the rest, "russia". The last piece is pushed before the
    // break, so pieces has at least one element and front() is valid.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = entry.find(' ', start);
        pieces.push_back(entry.substr(start, space == std::string::npos ? space : space - start));
        if (space == std::string::npos) {
            break;
        }
        start = space + 1;
    }
    const std::string command = pieces.front();
    pieces.erase(pieces.begin());
    console_->AddLine(ExecuteCommand(command, pieces), ConsoleColour::Yellow());
}

std::shared_ptr<Superpowers::ISuperpower> CheatsHandler::FindPower(const std::string& name) const {
    if (!services_.AllSuperpowers) {
        return nullptr;
    }
    // The name must match exactly, case included, unlike a command name: "KILL russia" finds the
    // command, but "kill RUSSIA" does not find a power named "russia".
    for (const auto& [powerName, power] : services_.AllSuperpowers()) {
        if (power && powerName == name) {
            return power;
        }
    }
    return nullptr;
}

void CheatsHandler::RegisterCommands() {
    // s names the member, not a local copy, so the handlers capturing it by reference stay valid
    // after this function returns. Like those capturing this, they point into this object, so they
    // may run only while it lives.
    auto& s = services_;
    AddCommand(
        "help",
        [this](const std::vector<std::string>&) {
            std::string listing;
            for (const auto& name : order_) {
                const auto& data = commands_.at(name);
                listing +=
                    "<b>" + name + "</b>: " + data.Description + "\n\t<i>" + data.ExampleUsage + "</i>\n";
            }
            return listing;
        },
        "Prints all available commands with their descriptions to the console", "help");
    AddCommand(
        "win",
        [&s](const std::vector<std::string>&) {
            const auto local = s.LocalSuperpower ? s.LocalSuperpower() : nullptr;
            for (const auto& power : s.PlayersSuperpowers ? s.PlayersSuperpowers() : SuperpowerList{}) {
                if (power && power != local) {
                    power->SetIsAlive(false);
                }
            }
            return std::string("All enemy superpowers have been killed");
        },
        "Marks all enemy superpowers as dead", "win");
    AddCommand(
        "lose",
        [&s](const std::vector<std::string>&) {
            if (const auto local = s.LocalSuperpower ? s.LocalSuperpower() : nullptr) {
                local->SetIsAlive(false);
            }
            return std::string("Player superpower have been killed");
        },
        "Marks player superpower as dead", "lose");
    AddCommand(
        "truewin",
        [&s](const std::vector<std::string>&) {
            // An unset check counts as peace being impossible, so nothing is disarmed without a
            // positive answer.
            if (!s.IsPeacePossible || !s.IsPeacePossible()) {
                return std::string("True win is not possible anymore");
            }
            if (s.DisarmEveryone) {
                s.DisarmEveryone();
            }
            return std::string("True win");
        },
        "Triggers the true win", "truewin");
    // The research and research-s handlers each copy this lambda, since the local is gone by the
    // time they run; the copies still refer to services_.
    auto maxLocal = [&s](bool withSuperweapons) {
        if (const auto local = s.LocalSuperpower ? s.LocalSuperpower() : nullptr; local && s.MaxResearch) {
            s.MaxResearch(local, withSuperweapons);
        }
    };
    AddCommand(
        "research",
        [maxLocal](const std::vector<std::string>&) {
            maxLocal(true);
            return std::string("Research has been maxed out");
        },
        "Maxes out player research", "research");
    AddCommand(
        "research-s",
        [maxLocal](const std::vector<std::string>&) {
            maxLocal(false);
            return std::string("Research has been maxed out - except superweapons");
        },
        "Maxes out player research except superweapons", "research-s");
    AddCommand("freeze", Switch([&s](bool value) {
                   if (s.BotOverrides) {
                       s.BotOverrides->SetFreeze(value);
                   }
                   return std::string("Bots are now ") + (value ? "frozen" : "active");
               }),
               "Stops/resumes bot activity", "freeze true");
    AddCommand("override", Switch([&s](bool value) {
                   if (s.BotOverrides) {
                       s.BotOverrides->SetOverride(value);
                   }
                   return std::string("Override is now ") + (value ? "active" : "inactive");
               }),
               "Gives/takes manual control over AI controlled nations", "override true");
    AddCommand(
        "treaty",
        [this](const std::vector<std::string>& args) {
            if (args.size() < 2) {
                return std::string(ArgumentMissing);
            }
            SuperpowerList powers;
            // Every name is resolved before the treaty is forged, so one unknown name returns
            // early and leaves diplomacy as it was.
            for (const auto& name : args) {
                auto power = FindPower(name);
                if (!power) {
                    return NoSuchPower(name);
                }
                powers.push_back(std::move(power));
            }
            if (services_.Diplomacy) {
                services_.Diplomacy->ForgeTreaty(powers);
            }
            return std::string("Treaty forged");
        },
        "Forges a treaty, regardless of it's legality", "treaty russia australia");
    AddCommand(
        "kill",
        [this](const std::vector<std::string>& args) {
            if (args.empty()) {
                return std::string(ArgumentMissing);
            }
            const auto power = FindPower(args[0]);
            if (!power) {
                return NoSuchPower(args[0]);
            }
            power->SetIsAlive(false);
            return std::string("Power killed.");
        },
        "Kills a superpower", "kill russia");
    AddCommand("turbo", Switch([&s](bool value) {
                   if (s.GameActions) {
                       s.GameActions->SetTurbo(value);
                   }
                   return std::string("Turbo is ") + (value ? "on" : "off") + ".";
               }),
               "Makes all player actions 100x faster", "turbo true");
    AddCommand(
        "dev",
        [this](const std::vector<std::string>&) {
            // The flag is the state being switched to, worked out before devMode_ flips: from off,
            // devMode_ is false, the flag is "true", and turbo, freeze and override go on. They
            // are set rather than toggled, so they end up equal even if one was changed by hand
            // before. research-s runs in both directions, and the replies of all four commands are
            // dropped.
            const std::vector<std::string> flag{devMode_ ? "false" : "true"};
            ExecuteCommand("research-s", {});
            ExecuteCommand("turbo", flag);
            ExecuteCommand("freeze", flag);
            ExecuteCommand("override", flag);
            devMode_ = !devMode_;
            return std::string("Dev mode: ") + (devMode_ ? "on" : "off");
        },
        "Maxes out research and toggles on/off all flags", "dev");
    AddCommand(
        "starwars",
        [&s](const std::vector<std::string>&) {
            for (const auto& power : s.PlayersSuperpowers ? s.PlayersSuperpowers() : SuperpowerList{}) {
                if (power && s.MaxResearch) {
                    s.MaxResearch(power, false);
                }
            }
            return std::string(
                "A long time ago in a match far, far away...\nEvery superpower has maxed out its research");
        },
        "Maxes out research of all players (except superweapons)", "starwars");
    AddCommand(
        "stealth",
        [this](const std::vector<std::string>&) {
            // The flag changes first because ShowSendLogsButton reads it back from the console.
            // With both stealth and hide on, switching one off still leaves the button hidden.
            console_->SetStealth(!console_->Stealth());
            ShowSendLogsButton();
            return std::string("Sneaky, sneaky!");
        },
        "Toggles console button visibility (will still be functional)", "stealth");
    AddCommand(
        "hide",
        [this](const std::vector<std::string>&) {
            console_->SetDisable(!console_->Disable());
            ShowSendLogsButton();
            return std::string("OK");
        },
        "Toggles console button (can become unavailable)", "hide");
    AddCommand(
        "immortal",
        [&s](const std::vector<std::string>&) {
            // The new state is worked out once, before SetImmortal, so the setter and the reply
            // agree. Without a Countries service it is false and the reply reads "Off".
            const bool immortal = s.Countries && !s.Countries->Immortal();
            if (s.Countries) {
                s.Countries->SetImmortal(immortal);
            }
            return std::string(immortal ? "Non omnis moriar. Immortality ON"
                                        : "Memento mori. Immortality Off");
        },
        "Toggles immortality of countries", "immortal");
}

void CheatsHandler::ShowSendLogsButton() {
    if (services_.ShowSendLogsButton) {
        services_.ShowSendLogsButton(!console_->Stealth() && !console_->Disable());
    }
}

}  // namespace Quorvel::Development
