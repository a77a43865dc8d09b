#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Bots/Actions/BotPossibleAction.h"
#include "Bots/IBot.h"
#include "Bots/Perception/CountryImaginaryState.h"
#include "Bots/Perception/INationValuePerceptionFactory.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Superpowers/Abilities/IAbility.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Bots::Actions {

using AggressiveList = std::vector<std::shared_ptr<IAggressiveActionValuePerception>>;

// Rocket attacks valued by the harm their forecast impact would do to the countries' worth as the
// bot sees them, and Dravel strikes valued by the target's worth times the rockets they launch.
// Not reentrant: the checked types and the imagined countries are shared by every call.
class PossibleAttackFactory {
public:
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;

    // A planned Dravel strike: executable once the ability has loaded; the target is in the plan.
    class DravelCommand final : public Quor::MVRP::Command::CommandOf<glm::vec3> {
    public:
        using Launch = std::function<void(const Rockets::Offenders::AttackCollection&)>;
        DravelCommand(std::shared_ptr<Superpowers::Abilities::IAbility> ability, Launch launch,
                      std::shared_ptr<Rockets::Offenders::AttackCollection> targets);
        bool CanExecute() override;
        using CommandOf<glm::vec3>::CanExecute;

    protected:
        void ExecuteImpl() override;

    private:
        std::shared_ptr<Superpowers::Abilities::IAbility> ability_;
        Launch launch_;
        std::shared_ptr<Rockets::Offenders::AttackCollection> targets_;
    };

    PossibleAttackFactory(std::shared_ptr<Rockets::IOffendersRepository> offenders,
                          std::shared_ptr<NationStorage> nations,
                          std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions,
                          std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer,
                          std::shared_ptr<Rockets::Offenders::IOffensiveRocketsController> rockets,
                          std::shared_ptr<Perception::CountryImaginaryState::Repository> countries);

    // At most one candidate per rocket type, from the first nation that would fire that type at
    // the target; none for a type whose impact would reach one of the bot's own nations. Values
    // are scaled by `bias`. Nothing for a null target.
    AggressiveList Create(IBot& self, const std::shared_ptr<Nations::INation>& target, float bias);
    // Every ready rocket that reaches the target; std::out_of_range for a target the bot has not
    // perceived.
    std::shared_ptr<PossibleDravel> CreateDravel(IBot& self, const Nations::INation& target);

private:
    std::shared_ptr<Rockets::IOffendersRepository> offenders_;
    std::shared_ptr<NationStorage> nations_;
    std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions_;
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer_;
    std::shared_ptr<Rockets::Offenders::IOffensiveRocketsController> rockets_;
    std::shared_ptr<Perception::CountryImaginaryState::Repository> countries_;
    std::vector<Rockets::WeaponType> checkList_;
};

}  // namespace Quorvel::Bots::Actions
