/*
 * Wires the match model's saving and observation, and works out which radial-menu options the
 * current selection allows. The constructor declares the saved values and then the named data
 * streams. GetAvailableActions leaves the selection unchanged and appends to the caller's list
 * through AddOnce: first the table of per-nation rules, then Research, then Defend.
 */
#include "Game/Match/GameSessionModel.h"

#include <algorithm>
#include <utility>

#include "GlobeInput/RadialUIOption.h"
#include "Serialization/SavedReference.h"

namespace Quorvel::Game::Session {

namespace MS = Quor::MVRP::Serialization;
using GlobeInput::RadialUIOption;

namespace {

void AddOnce(std::vector<std::string>& actions, std::string_view option) {
    if (std::find(actions.begin(), actions.end(), option) == actions.end()) {
        actions.emplace_back(option);
    }
}

}  // namespace

GameSessionModel::GameSessionModel(int id, std::shared_ptr<IGameSessionDescription> description,
                                   const std::shared_ptr<PlayerReferences>& players)
    : SerializableModel(id), description_(std::move(description)) {
    Save(Serialization::SavedReferenceList<IPlayer>("Players", players, _players.SharedCollection(),
                                                    Serialization::Presence::Required));
    Save("LocalPlayerIndex", _localPlayerIndex);
    // Each stream is registered by its member's name and address, so a new observed property needs
    // a line here as well as a field.
    RegisterDataStreams({Quor::MVRP::Model::Collection("_selectedNations", &_selectedNations),
                         Quor::MVRP::Model::Collection("_possibleDefendTargets", &_possibleDefendTargets),
                         Quor::MVRP::Model::Collection("_players", &_players),
                         Quor::MVRP::Model::Single("_localPlayerIndex", &_localPlayerIndex),
                         Quor::MVRP::Model::Single("_isScanning", &_isScanning),
                         Quor::MVRP::Model::Single("_selectedSuperweapon", &_selectedSuperweapon)});
}

void GameSessionModel::GetAvailableActions(std::vector<std::string>& actions) const {
    const auto& selected = _selectedNations.Collection();
    if (selected.Count() > 0) {
        struct Rule {
            std::string_view option;
            bool (*allows)(Nations::INation&);
        };
        // Table order is menu order. Each test checks the command or silo list for null before
        // using it, so a nation lacking one merely fails that rule.
        static constexpr Rule rules[] = {
            {RadialUIOption::Attack,
             [](Nations::INation& n) { return n.AttackCommand() && n.AttackCommand()->IsAvailable(); }},
            {RadialUIOption::BuildCruise,
             [](Nations::INation& n) {
                 return n.BuildCommand() && n.BuildCommand()->CanExecute(Rockets::WeaponType::Cruise);
             }},
            {RadialUIOption::BuildIRBM,
             [](Nations::INation& n) {
                 return n.BuildCommand() && n.BuildCommand()->CanExecute(Rockets::WeaponType::IRBM);
             }},
            {RadialUIOption::BuildICBM,
             [](Nations::INation& n) {
                 return n.BuildCommand() && n.BuildCommand()->CanExecute(Rockets::WeaponType::ICBM);
             }},
            {RadialUIOption::Deconstruct,
             [](Nations::INation& n) { return n.Silos() && n.Silos()->Count() > 0; }},
            {RadialUIOption::Expand,
             [](Nations::INation& n) { return n.ExpandCommand() && n.ExpandCommand()->IsAvailable(); }},
        };
        // One nation that passes is enough. With two selected, the first without silos and the
        // second with 3, Deconstruct fails on the first, is added for the second, and the break
        // ends the scan.
        for (const auto& rule : rules) {
            for (const auto& nation : selected) {
                if (nation && rule.allows(*nation)) {
                    AddOnce(actions, rule.option);
                    break;
                }
            }
        }
    }
    // Added even with nothing selected: an empty selection and an empty list give exactly
    // Research.
    AddOnce(actions, RadialUIOption::Research);
    // Defend stands outside the table because it has to follow Research in the menu.
    for (const auto& nation : selected) {
        if (nation && nation->QuickDefendCommand() && nation->QuickDefendCommand()->CanExecute()) {
            AddOnce(actions, RadialUIOption::Defend);
            break;
        }
    }
}

}  // namespace Quorvel::Game::Session
