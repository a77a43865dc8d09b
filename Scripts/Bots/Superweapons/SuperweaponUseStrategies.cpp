/*
 * Works out where a bot's superweapons would pay off. The attack side splits the stored nations
 * into the bot's own and everyone else's, then forecasts and scores a blast on each foreign
 * country. The defensive side counts threatening rockets per own nation and proposes at most one
 * dome. Both append to the caller's list without clearing it. Their lookups are members reused
 * between calls, so they must be rebuilt for the current bot before they are read.
 */
#include "Bots/Superweapons/SuperweaponUseStrategies.h"

#include <algorithm>

#include "Superpowers/ISuperpower.h"

namespace Quorvel::Bots::Superweapons {

void AggressiveSuperweaponStrategy::UpdateNationLookups(IBot& bot) {
    OwnNationsLookup.clear();
    EnemyNationsLookup.clear();
    EnemyByGraphId.clear();
    for (const auto& nation : nationsStorage_->Entities()) {
        if (!nation) {
            continue;
        }
        if (nation->Owner() == bot.SuperpowerId()) {
            OwnNationsLookup.insert(nation->GraphId());
        } else if (EnemyByGraphId.emplace(nation->GraphId(), nation).second) {
            // emplace fails for a graph id already present, so a repeated id keeps its first
            // nation and is listed once. The vector preserves storage order; the map serves
            // lookups by id.
            EnemyNationsLookup.emplace_back(nation->GraphId(), nation);
        }
    }
}

bool AggressiveSuperweaponStrategy::WillHarmItself(
    float radius, const glm::vec3& position, Countries::DamageSystem::DamageDistribution& forecast) const {
    forecast = damageDealer_->ForecastDamageDistribution(position, radius);
    // Being listed in the forecast is enough to count as harm, whatever the points. The own ids
    // must come from UpdateNationLookups for the same bot.
    return std::any_of(forecast.begin(), forecast.end(),
                       [this](const auto& entry) { return OwnNationsLookup.count(entry.first) != 0; });
}

bool AggressiveSuperweaponStrategy::WillHarmItself(float radius, const glm::vec3& position) const {
    Countries::DamageSystem::DamageDistribution forecast;
    return WillHarmItself(radius, position, forecast);
}

void AntiRocketSuperweaponStrategy::Evaluate(
    IBot& bot, const UseCommand& useCommand,
    std::vector<std::shared_ptr<Actions::IAggressiveActionValuePerception>>& possibleActions) {
    UpdateNationLookups(bot);
    Countries::DamageSystem::DamageDistribution forecast;
    for (const auto& [graphId, nation] : EnemyNationsLookup) {
        if (!nation->Country()) {
            continue;
        }
        const glm::vec3 aim = nation->Country()->Position();
        // The forecast filled by this check is reused below for scoring, so each aim point is
        // forecast once.
        if (WillHarmItself(aoeRange_, aim, forecast)) {
            continue;
        }
        int score = 0;
        for (const auto& [hit, points] : forecast) {
            const auto victim = EnemyByGraphId.find(hit);
            if (victim != EnemyByGraphId.end()) {
                // Each foreign nation hit adds its silo count, one more if it is a capital, and
                // one for being hit. A capital with a count of 2 gives 2 + 1 + 1 = 4; a second
                // nation with a count of 0 adds 1, and the total of 5 just reaches MinViableScore.
                score += victim->second->Silos()->Count() + (victim->second->IsCapital() ? 1 : 0) + 1;
            }
        }
        if (score >= MinViableScore) {
            const Perception::GeneralValuePerception value(0.5f * static_cast<float>(score),
                                                           static_cast<float>(score), 0.0f);
            possibleActions.push_back(
                std::make_shared<Actions::PossibleAttack>(value, useCommand, aim, nation->Owner(), graphId));
        }
    }
}

void IronDomeSuperweaponUseStrategy::Evaluate(
    IBot& bot, const PerceivedImpact& impactMap, const UseCommand& command,
    std::vector<std::shared_ptr<Actions::IActionValuePerception>>& actions) {
    if (impactMap.size() < MinOffendersThreshold) {
        return;
    }
    impactLookup_.clear();
    nationsLookup_.clear();
    const int me = bot.SuperpowerId();
    for (const auto& [rocket, impact] : impactMap) {
        for (const auto& [graphId, points] : rocket->DamageDistribution()) {
            auto known = nationsLookup_.find(graphId);
            if (known == nationsLookup_.end()) {
                std::shared_ptr<Nations::INation> own;
                for (const auto& nation : nations_->Entities()) {
                    if (nation && nation->GraphId() == graphId && nation->Owner() == me) {
                        own = nation;
                        break;
                    }
                }
                // A null is stored too, for ids that are not the bot's, so the storage is scanned
                // once per graph id however many rockets reach it.
                known = nationsLookup_.emplace(graphId, own).first;
            }
            if (!known->second) {
                continue;
            }
            const auto entry =
                std::find_if(impactLookup_.begin(), impactLookup_.end(),
                             [&](const auto& counted) { return counted.first == known->second; });
            if (entry == impactLookup_.end()) {
                impactLookup_.emplace_back(known->second, 1);
            } else {
                // Counts rockets, not damage: the points of the entry play no part.
                ++entry->second;
            }
        }
    }
    std::shared_ptr<Nations::INation> kept;
    int keptCount = 0;
    const auto worth = [&bot](const Nations::INation& nation) {
        // A nation the bot has no perception of is worth 0 in a tie.
        const auto* seen = bot.NationsPerception().Find(nation.GraphId());
        return seen ? (*seen)->Overall() : 0.0f;
    };
    for (const auto& [nation, count] : impactLookup_) {
        // The higher count wins, and worth decides only between equal counts. With counts 4 and 4
        // and worths 2 and 3 the second nation is kept; if the worths match too, the earlier one
        // stays.
        if (!kept || count > keptCount || (count == keptCount && worth(*nation) > worth(*kept))) {
            kept = nation;
            keptCount = count;
        }
    }
    // The earlier threshold looks at all rockets together, this one at a single nation: four
    // rockets split two and two give no dome. Four on one nation give 4 * 1.7 = 6.8 as the defense
    // value.
    if (kept && keptCount > 3) {
        actions.push_back(std::make_shared<PossibleIronDomePlacement>(
            static_cast<float>(keptCount) * BaseDefenseValue, 0.0f, 0.0f, kept,
            GameActions::GameActionType::Defend, command));
    }
}

}  // namespace Quorvel::Bots::Superweapons
