/*
 * Finds the rockets that threaten a bot's nations and offers ways to stop them. Create collects
 * the bot's nations and the rockets of other owners, adds up per rocket the harm its damage would
 * do to imagined copies of the bot's countries, and then matches the threatening rockets with
 * superweapon defences and with nations able to intercept. The impact table has to be complete
 * before either kind of defence is built, and it stays readable until the next Create.
 */
#include "Bots/Actions/PossibleDefendFactory.h"

#include <utility>

#include "Rockets/Offenders/OffenderExtensions.h"
#include "Superpowers/ISuperpower.h"

namespace Quorvel::Bots::Actions {

using Perception::GeneralValuePerception;

PossibleDefendFactory::PossibleDefendFactory(
    std::shared_ptr<OffenderStorage> offenders, std::shared_ptr<NationStorage> nations,
    std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions,
    std::shared_ptr<Perception::CountryImaginaryState::Repository> countries)
    : countries_(std::move(countries)),
      offenders_(std::move(offenders)),
      nations_(std::move(nations)),
      perceptions_(std::move(perceptions)) {}

// Finds the rocket's entry or adds one with an empty impact. Use the returned reference before the
// next insertion, which may move the entries.
GeneralValuePerception& PossibleDefendFactory::ImpactOf(
    const std::shared_ptr<Rockets::Offenders::IOffender>& rocket) {
    for (auto& [known, impact] : perceivedImpact_) {
        if (known == rocket) {
            return impact;
        }
    }
    return perceivedImpact_.emplace_back(rocket, GeneralValuePerception()).second;
}

ActionList PossibleDefendFactory::Create(IBot& self) {
    ActionList result;
    ownNations_.clear();
    ownNationsLookup_.clear();
    // Impacts are added to existing entries, so leftovers from the last call would count a rocket
    // still in flight twice.
    perceivedImpact_.clear();
    enemyOffenders_.clear();
    const auto power = self.Superpower();
    const int me = self.SuperpowerId();
    if (power) {
        for (const auto& nation : power->Nations()) {
            // Only the first nation with a given graph id is kept. The separate list preserves the
            // superpower's order, which the unordered lookup does not.
            if (nation && ownNationsLookup_.emplace(nation->GraphId(), nation).second) {
                ownNations_.push_back(nation);
            }
        }
    }
    for (const auto& rocket : offenders_->Entities()) {
        // Any other owner counts as hostile here; treaties are not consulted.
        if (rocket && rocket->OwnerId() != me) {
            enemyOffenders_.push_back(rocket);
        }
    }
    for (const auto& rocket : enemyOffenders_) {
        if (Rockets::Offenders::OffenderExtensions::IsApproachingInStealth(*rocket)) {
            continue;
        }
        for (const auto& [graphId, points] : rocket->DamageDistribution()) {
            const auto own = ownNationsLookup_.find(graphId);
            if (own == ownNationsLookup_.end() || !own->second->Country()) {
                continue;
            }
            const auto& copy = countries_->Create(*own->second->Country());
            const GeneralValuePerception before(*perceptions_->Create(me, *copy, self.Personality()));
            copy->DealDamage(static_cast<float>(points));
            const GeneralValuePerception after(*perceptions_->Create(me, *copy, self.Personality()));
            // The entry is created only once an own country is hit, so rockets that threaten
            // nothing of the bot's never become candidates.
            auto& impact = ImpactOf(rocket);
            // Each change is made absolute before it is added, so gains and losses cannot cancel
            // out: changes of -3 and 1 give 4.
            impact = impact + (after - before).Abs();
        }
    }
    if (const auto superweapons = self.SuperweaponActionsProvider()) {
        const auto& defences = superweapons->GetDefensiveActions(perceivedImpact_);
        result.insert(result.end(), defences.begin(), defences.end());
    }
    for (const auto& nation : ownNations_) {
        const auto command = nation->ManualDefendCommand();
        if (!command) {
            continue;
        }
        // Each pair is tested on its own: two nations and three threatening rockets give up to six
        // candidates.
        for (const auto& [rocket, impact] : perceivedImpact_) {
            if (command->CanExecute(rocket)) {
                result.push_back(std::make_shared<PossibleDefend>(impact, nation, rocket));
            }
        }
    }
    return result;
}

}  // namespace Quorvel::Bots::Actions
