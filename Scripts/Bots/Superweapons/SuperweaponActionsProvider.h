/*
 * Declares the object that supplies one bot's superweapon actions in three groups, aggressive,
 * defensive and expansion, and the factory that builds it. The factory keeps the controllers and
 * the strategies, and passes both on each time a bot asks for a provider. A provider has its own
 * action lists and commands, while the strategies behind them are common to the providers of one
 * factory.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Bots/Superweapons/SuperweaponUseStrategies.h"
#include "Superpowers/Abilities/IAbility.h"
#include "Superweapons/SuperweaponControllerProvider.h"

namespace Quorvel::Bots::Superweapons {

// One bot's superweapon candidates: its Ready weapons, each handed to the strategy bound for it,
// and nothing at all while the superpower has no capital.
class SuperweaponActionsProvider final : public ISuperweaponActionsProvider {
public:
    // Copying this struct copies pointers, not strategies, so whatever a strategy stores between
    // calls is shared by the providers holding it. Two bots' evaluations of one strategy must
    // therefore not overlap.
    struct Strategies {
        std::vector<std::shared_ptr<IAggressiveSuperweaponUseStrategy>> Aggressive;
        std::vector<std::shared_ptr<IExpansiveSuperweaponUseStrategy>> Expansive;
        std::shared_ptr<IDefensiveSuperweaponUseStrategy> Defensive;
    };

    // `bot` owns the provider and outlives it.
    SuperweaponActionsProvider(IBot& bot,
                               const Quorvel::Superweapons::SuperweaponControllerProvider& controllers,
                               Strategies strategies);

    // Makes each bot's provider with the strategies shared by every bot.
    class Factory {
    public:
        Factory(std::shared_ptr<const Quorvel::Superweapons::SuperweaponControllerProvider> controllers,
                Strategies strategies)
            : controllers_(std::move(controllers)), strategies_(std::move(strategies)) {}
        // Dereferences the controllers, so the factory needs a non-null pointer. The strategies
        // are passed as a copy, which leaves the factory able to build further providers.
        std::shared_ptr<SuperweaponActionsProvider> Create(IBot& bot) const {
            return std::make_shared<SuperweaponActionsProvider>(bot, *controllers_, strategies_);
        }

    private:
        std::shared_ptr<const Quorvel::Superweapons::SuperweaponControllerProvider> controllers_;
        Strategies strategies_;
    };

    const AggressiveList& GetAggressiveActions() override;
    const ActionList& GetDefensiveActions(const PerceivedImpact& perceivedImpact) override;
    const ActionList& GetExpansionActions() override;

private:
    struct WeaponCommandMapping {
        Rockets::WeaponType Weapon;
        UseCommand Command;
    };
    bool CollectReadyWeapons();
    // Returns a plain pointer without a share in ownership, so the list must keep the strategy
    // alive while it is used.
    template <class TStrategy>
    static TStrategy* StrategyFor(const std::vector<std::shared_ptr<TStrategy>>& strategies,
                                  Rockets::WeaponType weapon);

    IBot* bot_;
    AggressiveList aggressiveActions_;
    ActionList defensiveActions_;
    ActionList expansiveActions_;
    Strategies strategies_;
    std::shared_ptr<Superpowers::Abilities::IAbility> abilities_[2];
    std::vector<WeaponCommandMapping> useCommands_;
    std::vector<WeaponCommandMapping> weaponTypesCache_;
};

}  // namespace Quorvel::Bots::Superweapons
