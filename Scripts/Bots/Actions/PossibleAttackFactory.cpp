/*
 * Values rocket attacks on a target nation by simulating their damage, and plans Dravel strikes as
 * commands that can be run later. For an attack, each rocket type the bot's nations would fire is
 * forecast at the target's position, the damage is dealt to imagined copies of the countries hit,
 * and the change in perceived worth becomes the candidate's value. A Dravel strike skips the
 * simulation: the controller picks the rockets, and the plan is handed to a command that launches
 * it once the ability has loaded.
 */
#include "Bots/Actions/PossibleAttackFactory.h"

#include <algorithm>
#include <utility>

#include "Ability/State/IAbilityStateMachine.h"
#include "Bots/Perception/GeneralValuePerception.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/ISuperpower.h"

namespace Quorvel::Bots::Actions {

using Perception::GeneralValuePerception;

PossibleAttackFactory::DravelCommand::DravelCommand(
    std::shared_ptr<Superpowers::Abilities::IAbility> ability, Launch launch,
    std::shared_ptr<Rockets::Offenders::AttackCollection> targets)
    : ability_(std::move(ability)), launch_(std::move(launch)), targets_(std::move(targets)) {}

// A missing ability or a missing cooldown counts as not loaded, so the command stays unavailable
// instead of failing.
bool PossibleAttackFactory::DravelCommand::CanExecute() {
    const auto loading = ability_ ? ability_->Cooldown() : nullptr;
    return loading && loading->Progress() >= 1.0f;
}

// Needs a non-null ability, which a true CanExecute guarantees. The ability's state moves on
// before the rockets are launched; without a state machine that step is skipped and the launch
// still happens.
void PossibleAttackFactory::DravelCommand::ExecuteImpl() {
    if (const auto machine = ability_->StateMachine()) {
        machine->Next();
    }
    if (launch_) {
        launch_(*targets_);
    }
}

PossibleAttackFactory::PossibleAttackFactory(
    std::shared_ptr<Rockets::IOffendersRepository> offenders, std::shared_ptr<NationStorage> nations,
    std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions,
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damageDealer,
    std::shared_ptr<Rockets::Offenders::IOffensiveRocketsController> rockets,
    std::shared_ptr<Perception::CountryImaginaryState::Repository> countries)
    : offenders_(std::move(offenders)),
      nations_(std::move(nations)),
      perceptions_(std::move(perceptions)),
      damageDealer_(std::move(damageDealer)),
      rockets_(std::move(rockets)),
      countries_(std::move(countries)) {}

AggressiveList PossibleAttackFactory::Create(IBot& self, const std::shared_ptr<Nations::INation>& target,
                                             float bias) {
    AggressiveList result;
    const auto power = self.Superpower();
    if (!target || !target->Country() || !power) {
        return result;
    }
    // The list outlives the call as a member, so types checked for an earlier target would be left
    // out here if it were not emptied.
    checkList_.clear();
    const glm::vec3 aimPoint = target->Country()->Position();
    const int me = self.SuperpowerId();
    for (const auto& nation : power->Nations()) {
        if (!nation || nation->Silos()->Count() == 0 || nation->Activity() || !nation->AttackCommand()) {
            continue;
        }
        const auto& command = nation->AttackCommand();
        if (!command->CanExecute(aimPoint)) {
            continue;
        }
        const auto* selected = command->SelectedOffenderData();
        const auto type = selected ? selected->Type() : Rockets::WeaponType::None;
        if (type == Rockets::WeaponType::None ||
            std::find(checkList_.begin(), checkList_.end(), type) != checkList_.end()) {
            continue;
        }
        // Recorded before the forecast, so a type that turns out to hit the bot's own nation is
        // not tried again from another nation. The forecast depends only on the aim point and the
        // type's radius, so the launching nation would not change it.
        checkList_.push_back(type);

        const auto forecast = damageDealer_->ForecastDamageDistribution(
            aimPoint, offenders_->GetOffenderData(type).ImpactRadius());
        GeneralValuePerception loss;
        bool hitsOwn = false;
        for (const auto& [graphId, points] : forecast) {
            const auto& victims = nations_->Entities();
            const auto victim = std::find_if(victims.begin(), victims.end(), [id = graphId](const auto& n) {
                return n && n->Country() && n->Country()->GraphId() == id;
            });
            if (victim == victims.end()) {
                continue;  // a free country is worth nothing to hit
            }
            if ((*victim)->Owner() == me) {
                // The break leaves only the loop over the forecast; the flag is what drops the
                // whole candidate afterwards.
                hitsOwn = true;
                break;
            }
            const auto& copy = countries_->Create(*(*victim)->Country());
            // Must be taken before the damage is dealt, since the same copy is perceived again
            // afterwards.
            const GeneralValuePerception before(*perceptions_->Create(me, *copy, self.Personality()));
            copy->DealDamage(static_cast<float>(points));
            if (copy->IsDestroyed()) {
                // A destroyed country costs all the worth it had, so it is not perceived a second
                // time.
                loss = loss - before;
            } else {
                const GeneralValuePerception after(*perceptions_->Create(me, *copy, self.Personality()));
                loss = loss + (after - before);
            }
        }
        if (hitsOwn) {
            continue;
        }
        if (result.empty()) {
            result.reserve(3);
        }
        // Changes are summed with their signs and made absolute only here. If one country falls
        // from 10 to 7 and another worth 10 is destroyed, the sum is -13, and a bias of 0.5 makes
        // the value 6.5.
        result.push_back(std::make_shared<PossibleAttack>(loss.Abs() * bias, nation, aimPoint,
                                                          target->Owner(), target->GraphId()));
    }
    return result;
}

// The target must have a country, as its position is read unchecked. If the ability is missing a
// candidate is still returned, but its command can never execute.
std::shared_ptr<PossibleDravel> PossibleAttackFactory::CreateDravel(IBot& self,
                                                                    const Nations::INation& target) {
    const auto power = self.Superpower();
    const glm::vec3 aimPoint = target.Country()->Position();
    auto plan = std::make_shared<Rockets::Offenders::AttackCollection>();
    rockets_->GetDravelOnTargetNonAlloc(power, aimPoint, *plan);
    // Counted now because the plan is moved into the command below.
    const int rocketsUsed = static_cast<int>(plan->Attacks.size());
    const float worth = self.NationsPerception().At(target.GraphId())->Overall();
    const auto abilities = power ? power->Abilities() : nullptr;
    // The launch function holds its own share of the rockets controller, so the command can
    // outlive this factory.
    auto command = std::make_shared<DravelCommand>(
        abilities ? abilities->Dravel() : nullptr,
        [rockets = rockets_](const Rockets::Offenders::AttackCollection& targets) {
            rockets->PerformDravel(targets);
        },
        std::move(plan));
    // A target worth 20 struck by 3 rockets is valued at 60; with no rocket in reach the value is
    // 0.
    return std::make_shared<PossibleDravel>(std::move(command), aimPoint, rocketsUsed,
                                            worth * static_cast<float>(rocketsUsed));
}

}  // namespace Quorvel::Bots::Actions
