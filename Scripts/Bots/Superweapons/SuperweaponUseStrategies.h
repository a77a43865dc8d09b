#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Bots/Actions/BotPossibleAction.h"
#include "Bots/IBot.h"
#include "Bots/Superweapons/ISuperweaponActionsProvider.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Bots::Superweapons {

using UseCommand = std::shared_ptr<Quor::MVRP::Command::ICommandOf<glm::vec3>>;

// Where a bot should fire one kind of ready superweapon.
class ISuperweaponUseStrategy {
public:
    virtual ~ISuperweaponUseStrategy() = default;
    virtual Rockets::WeaponType Weapon() const = 0;
};

// Appends candidates for firing the weapon with `useCommand`.
template <class TPerception>
class IGeneralSuperweaponUseStrategy : public ISuperweaponUseStrategy {
public:
    virtual void Evaluate(IBot& bot, const UseCommand& useCommand,
                          std::vector<std::shared_ptr<TPerception>>& possibleActions) = 0;
};
using IAggressiveSuperweaponUseStrategy =
    IGeneralSuperweaponUseStrategy<Actions::IAggressiveActionValuePerception>;
using IExpansiveSuperweaponUseStrategy = IGeneralSuperweaponUseStrategy<Actions::IActionValuePerception>;

class IDefensiveSuperweaponUseStrategy : public ISuperweaponUseStrategy {
public:
    virtual void Evaluate(IBot& bot, const PerceivedImpact& impactMap, const UseCommand& command,
                          std::vector<std::shared_ptr<Actions::IActionValuePerception>>& actions) = 0;
};

// The common ground of the attack uses: who stands where, and whether a blast would touch the bot.
class AggressiveSuperweaponStrategy : public IAggressiveSuperweaponUseStrategy {
public:
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;

    AggressiveSuperweaponStrategy(Rockets::WeaponType weapon,
                                  std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer,
                                  std::shared_ptr<NationStorage> nations)
        : weapon_(weapon), damageDealer_(std::move(damageDealer)), nationsStorage_(std::move(nations)) {}
    Rockets::WeaponType Weapon() const override { return weapon_; }

protected:
    // Own graph ids, and every other superpower's nation (pact partners too), in storage order.
    void UpdateNationLookups(IBot& bot);
    // Whether a blast of `radius` at `position` would reach one of the bot's nations; the
    // forecast is left in `forecast`.
    bool WillHarmItself(float radius, const glm::vec3& position,
                        Countries::DamageSystem::DamageDistribution& forecast) const;
    bool WillHarmItself(float radius, const glm::vec3& position) const;

    std::unordered_set<int> OwnNationsLookup;
    std::vector<std::pair<int, std::shared_ptr<Nations::INation>>> EnemyNationsLookup;
    std::unordered_map<int, std::shared_ptr<Nations::INation>> EnemyByGraphId;

private:
    Rockets::WeaponType weapon_;
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer_;
    std::shared_ptr<NationStorage> nationsStorage_;
};

// A blast over crowded enemy rockets: proposed where the rockets (and capitals) under it score 5.
class AntiRocketSuperweaponStrategy final : public AggressiveSuperweaponStrategy {
public:
    static constexpr int MinViableScore = 5;

    AntiRocketSuperweaponStrategy(Rockets::WeaponType weapon, float aoeRange,
                                  std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer,
                                  std::shared_ptr<NationStorage> nations)
        : AggressiveSuperweaponStrategy(weapon, std::move(damageDealer), std::move(nations)),
          aoeRange_(aoeRange) {}
    void Evaluate(
        IBot& bot, const UseCommand& useCommand,
        std::vector<std::shared_ptr<Actions::IAggressiveActionValuePerception>>& possibleActions) override;

private:
    float aoeRange_;
};

// A dome over the own nation the most hostile rockets would hit, once enough are on their way.
class IronDomeSuperweaponUseStrategy final : public IDefensiveSuperweaponUseStrategy {
public:
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;
    static constexpr std::size_t MinOffendersThreshold = 4;
    static constexpr float BaseDefenseValue = 1.7f;

    // Defends the origin's country with the weapon's use command.
    class PossibleIronDomePlacement final : public Actions::BotPossibleAction<glm::vec3> {
    public:
        PossibleIronDomePlacement(float defense, float offense, float production,
                                  std::shared_ptr<Nations::INation> origin, GameActions::GameActionType type,
                                  UseCommand command)
            : BotPossibleAction(defense, offense, production, std::move(origin), type),
              command_(std::move(command)) {}
        UseCommand UnderlyingCommand() const override { return command_; }
        glm::vec3 CommandParam() const override {
            return Origin() && Origin()->Country() ? Origin()->Country()->Position() : glm::vec3(0.0f);
        }

    private:
        UseCommand command_;
    };

    explicit IronDomeSuperweaponUseStrategy(std::shared_ptr<NationStorage> nations)
        : nations_(std::move(nations)) {}
    Rockets::WeaponType Weapon() const override { return Rockets::WeaponType::IronDome; }
    void Evaluate(IBot& bot, const PerceivedImpact& impactMap, const UseCommand& command,
                  std::vector<std::shared_ptr<Actions::IActionValuePerception>>& actions) override;

private:
    std::shared_ptr<NationStorage> nations_;
    std::vector<std::pair<std::shared_ptr<Nations::INation>, int>> impactLookup_;
    std::unordered_map<int, std::shared_ptr<Nations::INation>> nationsLookup_;
};

}  // namespace Quorvel::Bots::Superweapons
