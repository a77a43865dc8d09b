#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Bots/Superweapons/SuperweaponUseStrategies.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/IRocketsRepository.h"

namespace Quorvel::Bots::Superweapons {

// A blast on crowded enemy ground: every enemy nation with at least four enemy neighbours, the
// least crowded first, worth a fixed 12.
class DefaultAggressiveSuperweaponStrategy : public AggressiveSuperweaponStrategy {
public:
    static constexpr int NeighboursCountThreshold = 4;

    DefaultAggressiveSuperweaponStrategy(Rockets::WeaponType weapon, Rockets::WeaponType missile,
                                         std::shared_ptr<Rockets::IOffendersRepository> offenders,
                                         std::shared_ptr<Globe::IGlobeInfo> globe,
                                         std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer,
                                         std::shared_ptr<NationStorage> nations)
        : AggressiveSuperweaponStrategy(weapon, std::move(damageDealer), std::move(nations)),
          missile_(missile),
          offenders_(std::move(offenders)),
          globe_(std::move(globe)) {}
    void Evaluate(
        IBot& bot, const UseCommand& useCommand,
        std::vector<std::shared_ptr<Actions::IAggressiveActionValuePerception>>& possibleActions) override;

private:
    Rockets::WeaponType missile_;
    std::shared_ptr<Rockets::IOffendersRepository> offenders_;
    std::shared_ptr<Globe::IGlobeInfo> globe_;
    std::vector<std::pair<std::shared_ptr<Nations::INation>, int>> nationsWithNeighbours_;
};

// The Semey launcher fires its child missile like the default blast.
class SemeyLauncherStrategy final : public DefaultAggressiveSuperweaponStrategy {
public:
    SemeyLauncherStrategy(std::shared_ptr<Rockets::IOffendersRepository> offenders,
                          std::shared_ptr<Globe::IGlobeInfo> globe,
                          std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer,
                          std::shared_ptr<NationStorage> nations)
        : DefaultAggressiveSuperweaponStrategy(
              Rockets::WeaponType::SemeyLauncher, Rockets::WeaponType::Semey_CHILD, std::move(offenders),
              std::move(globe), std::move(damageDealer), std::move(nations)) {}
};

// The solar laser aimed nine tenths of the way from the bot's capital to each enemy nation, worth
// the nation as the bot perceived it; never where the beam or its far side would touch the bot.
class DumbSolarLaserStrategy final : public AggressiveSuperweaponStrategy {
public:
    DumbSolarLaserStrategy(float damageRadius,
                           std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer,
                           std::shared_ptr<NationStorage> nations)
        : AggressiveSuperweaponStrategy(Rockets::WeaponType::SolarLaser, std::move(damageDealer),
                                        std::move(nations)),
          damageRadius_(damageRadius) {}
    void Evaluate(
        IBot& bot, const UseCommand& useCommand,
        std::vector<std::shared_ptr<Actions::IAggressiveActionValuePerception>>& possibleActions) override;

private:
    float damageRadius_;
};

// Infiltrators sent at every perceived nation worth 15, a nation away from the bot's counting 5 more.
class InfiltratorsUseStrategy final : public IExpansiveSuperweaponUseStrategy {
public:
    static constexpr float MinValueThreshold = 15.0f;

    class PossibleInfiltration final : public Actions::BotPossibleAction<glm::vec3> {
    public:
        PossibleInfiltration(float defense, float offense, float production,
                             std::shared_ptr<Nations::INation> origin, GameActions::GameActionType type,
                             UseCommand command, glm::vec3 target)
            : BotPossibleAction(defense, offense, production, std::move(origin), type),
              command_(std::move(command)),
              target_(target) {}
        UseCommand UnderlyingCommand() const override { return command_; }
        glm::vec3 CommandParam() const override { return target_; }

    private:
        UseCommand command_;
        glm::vec3 target_;
    };

    explicit InfiltratorsUseStrategy(std::shared_ptr<Globe::IGlobeInfo> globe) : globe_(std::move(globe)) {}
    Rockets::WeaponType Weapon() const override { return Rockets::WeaponType::Infiltrators; }
    void Evaluate(IBot& bot, const UseCommand& useCommand,
                  std::vector<std::shared_ptr<Actions::IActionValuePerception>>& possibleActions) override;

private:
    std::shared_ptr<Globe::IGlobeInfo> globe_;
};

// Spherical interpolation of two points about the origin, their lengths interpolated linearly.
glm::vec3 SlerpPoints(const glm::vec3& from, const glm::vec3& to, float t);

}  // namespace Quorvel::Bots::Superweapons
