/*
 * Collects the actions a bot could take with the superweapons that are ready now. The constructor
 * pairs weapons with use commands; each query then empties its own result list, gathers the ready
 * weapons and lets the strategy matching each weapon append candidates. The queries share one
 * cache of ready weapons, so a strategy must not call back into the provider while that cache is
 * being walked.
 */
#include "Bots/Superweapons/SuperweaponActionsProvider.h"

#include <utility>

#include "Ability/State/AbilityState.h"
#include "Bots/Superweapons/SuperweaponUseCommand.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"

namespace Quorvel::Bots::Superweapons {

SuperweaponActionsProvider::SuperweaponActionsProvider(
    IBot& bot, const Quorvel::Superweapons::SuperweaponControllerProvider& controllers, Strategies strategies)
    : bot_(&bot), strategies_(std::move(strategies)) {
    weaponTypesCache_.reserve(2);
    const auto power = bot.Superpower();
    if (!power) {
        return;
    }
    if (const auto abilities = power->Abilities()) {
        abilities_[0] = abilities->Superweapon1();
        abilities_[1] = abilities->Superweapon2();
    }
    // Order matters: a command's index is later used as its ability slot, so the first weapon is
    // paired with Superweapon1 and the second with Superweapon2.
    for (const auto weapon : power->Superweapons()) {
        useCommands_.push_back(
            {weapon, std::make_shared<SuperweaponUseCommand>(controllers.Get(weapon), power)});
    }
}

// The first strategy for the weapon wins and later duplicates are ignored. The raw pointer is
// non-owning; the list keeps the strategy alive.
template <class TStrategy>
TStrategy* SuperweaponActionsProvider::StrategyFor(const std::vector<std::shared_ptr<TStrategy>>& strategies,
                                                   Rockets::WeaponType weapon) {
    for (const auto& strategy : strategies) {
        if (strategy && strategy->Weapon() == weapon) {
            return strategy.get();
        }
    }
    return nullptr;
}

bool SuperweaponActionsProvider::CollectReadyWeapons() {
    // Cleared before the early return, so a bot without a power or capital is left with no ready
    // weapons.
    weaponTypesCache_.clear();
    const auto power = bot_->Superpower();
    if (!power || !power->Capital()) {
        return false;
    }
    // Bounded by both slots and commands: with one weapon, slot 1 is not read.
    for (std::size_t slot = 0; slot < 2 && slot < useCommands_.size(); ++slot) {
        if (abilities_[slot] && abilities_[slot]->State() == Ability::State::AbilityState::Ready) {
            weaponTypesCache_.push_back(useCommands_[slot]);
        }
    }
    return true;
}

const SuperweaponActionsProvider::AggressiveList& SuperweaponActionsProvider::GetAggressiveActions() {
    aggressiveActions_.clear();
    if (CollectReadyWeapons()) {
        for (const auto& ready : weaponTypesCache_) {
            if (auto* strategy = StrategyFor(strategies_.Aggressive, ready.Weapon)) {
                strategy->Evaluate(*bot_, ready.Command, aggressiveActions_);
            }
        }
    }
    // Returns the member itself, so the next call of this query changes what the caller holds; the
    // other two queries use separate lists.
    return aggressiveActions_;
}

const SuperweaponActionsProvider::ActionList& SuperweaponActionsProvider::GetExpansionActions() {
    expansiveActions_.clear();
    if (CollectReadyWeapons()) {
        for (const auto& ready : weaponTypesCache_) {
            if (auto* strategy = StrategyFor(strategies_.Expansive, ready.Weapon)) {
                strategy->Evaluate(*bot_, ready.Command, expansiveActions_);
            }
        }
    }
    return expansiveActions_;
}

const SuperweaponActionsProvider::ActionList& SuperweaponActionsProvider::GetDefensiveActions(
    const PerceivedImpact& perceivedImpact) {
    defensiveActions_.clear();
    // The single defensive strategy may be null, and testing it first also skips the collection.
    if (strategies_.Defensive && CollectReadyWeapons()) {
        for (const auto& ready : weaponTypesCache_) {
            if (ready.Weapon == strategies_.Defensive->Weapon()) {
                strategies_.Defensive->Evaluate(*bot_, perceivedImpact, ready.Command, defensiveActions_);
            }
        }
    }
    return defensiveActions_;
}

}  // namespace Quorvel::Bots::Superweapons
