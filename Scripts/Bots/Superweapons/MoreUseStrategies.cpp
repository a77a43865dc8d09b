/*
 * Turns a superweapon's use command into candidate actions, which the strategies append to the
 * caller's list without clearing it. The two attack strategies refresh the inherited nation
 * lookups, choose aim points around enemy nations and drop those where WillHarmItself objects. The
 * infiltration strategy instead walks the nations the bot has perceived and aims at their globe
 * tiles. SlerpPoints gives the laser an aim point that follows the curve of the globe.
 */
#include "Bots/Superweapons/MoreUseStrategies.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Superpowers/ISuperpower.h"

namespace Quorvel::Bots::Superweapons {

glm::vec3 SlerpPoints(const glm::vec3& from, const glm::vec3& to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A zero vector has no direction and normalising it would divide by zero, so the points are
    // mixed linearly.
    if (fromLength <= 0.0f || toLength <= 0.0f) {
        return from + (to - from) * t;
    }
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can push the dot product of unit vectors just past 1, where acos returns NaN; the
    // clamp prevents that.
    const float omega = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float sinOmega = std::sin(omega);
    const float length = fromLength + (toLength - fromLength) * t;
    if (sinOmega < 1e-5f) {
        // Same or opposite directions: no single great circle, so the straight way.
        const glm::vec3 mixed = a + (b - a) * t;
        const float mixedLength = glm::length(mixed);
        // Opposite directions cancel out at t = 0.5, leaving nothing to normalise, so the start
        // direction is used.
        return mixedLength > 0.0f ? mixed / mixedLength * length : a * length;
    }
    // For directions 90 degrees apart and t = 0.5 both weights are about 0.707, which gives a unit
    // vector halfway along the arc before scaling.
    return (a * std::sin((1.0f - t) * omega) + b * std::sin(t * omega)) / sinOmega * length;
}

void DefaultAggressiveSuperweaponStrategy::Evaluate(
    IBot& bot, const UseCommand& useCommand,
    std::vector<std::shared_ptr<Actions::IAggressiveActionValuePerception>>& possibleActions) {
    UpdateNationLookups(bot);
    if (!offenders_->IsOffender(missile_)) {
        return;
    }
    // The radius is that of the missile, which may differ from the weapon: the Semey launcher
    // passes its child missile here.
    const float radius = offenders_->GetOffenderData(missile_).ImpactRadius();
    // The vector is reused between calls; without clearing, nations from the last evaluation would
    // be proposed again.
    nationsWithNeighbours_.clear();
    for (const auto& [graphId, nation] : EnemyNationsLookup) {
        int enemies = 0;
        for (const int neighbour : globe_->Graph()[graphId]) {
            enemies += EnemyByGraphId.count(neighbour) != 0 ? 1 : 0;
        }
        if (enemies >= NeighboursCountThreshold) {
            nationsWithNeighbours_.emplace_back(nation, enemies);
        }
    }
    // Ties keep their lookup order: counts 6, 4, 5, 4 become 4, 4, 5, 6 with the earlier 4 first.
    std::stable_sort(nationsWithNeighbours_.begin(), nationsWithNeighbours_.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [nation, count] : nationsWithNeighbours_) {
        if (!nation->Country()) {
            continue;
        }
        const glm::vec3 aim = nation->Country()->Position();
        if (WillHarmItself(radius, aim)) {
            continue;
        }
        possibleActions.push_back(
            std::make_shared<Actions::PossibleAttack>(Perception::GeneralValuePerception(1.0f, 10.0f, 1.0f),
                                                      useCommand, aim, nation->Owner(), nation->GraphId()));
    }
}

void DumbSolarLaserStrategy::Evaluate(
    IBot& bot, const UseCommand& useCommand,
    std::vector<std::shared_ptr<Actions::IAggressiveActionValuePerception>>& possibleActions) {
    UpdateNationLookups(bot);
    const auto power = bot.Superpower();
    const auto capital = power ? power->Capital() : nullptr;
    if (!capital || !capital->Country()) {
        return;
    }
    const glm::vec3 home = capital->Country()->Position();
    for (const auto& [graphId, nation] : EnemyNationsLookup) {
        if (!nation->Country()) {
            continue;
        }
        const glm::vec3 aim = SlerpPoints(home, nation->Country()->Position(), 0.9f);
        // Both the aim point and its mirror through the origin are tested, so a harmless near side
        // is not enough.
        if (WillHarmItself(damageRadius_, aim) || WillHarmItself(damageRadius_, -aim)) {
            continue;
        }
        const auto* seen = bot.NationsPerception().Find(graphId);
        // An enemy the bot has not perceived is still proposed, with a worth of 0.
        const float worth = seen ? (*seen)->Overall() : 0.0f;
        possibleActions.push_back(
            std::make_shared<Actions::PossibleAttack>(Perception::GeneralValuePerception(0.0f, worth, 0.0f),
                                                      useCommand, aim, nation->Owner(), graphId));
    }
}

void InfiltratorsUseStrategy::Evaluate(
    IBot& bot, const UseCommand& useCommand,
    std::vector<std::shared_ptr<Actions::IActionValuePerception>>& possibleActions) {
    const auto power = bot.Superpower();
    const auto capital = power ? power->Capital() : nullptr;
    const auto& tiles = globe_->Tiles();
    for (const auto& [graphId, seen] : bot.NationsPerception()) {
        // The graph id indexes the tiles directly, so ids outside the vector are skipped.
        if (!seen || graphId < 0 || static_cast<std::size_t>(graphId) >= tiles.size()) {
            continue;
        }
        // With no adjacency to the bot, an overall value of 10 becomes 15 and just passes;
        // otherwise the nation needs 15 by itself.
        const float value = seen->Overall() + (seen->SelfAdjacency() == 0 ? 5.0f : 0.0f);
        if (value >= MinValueThreshold) {
            possibleActions.push_back(std::make_shared<PossibleInfiltration>(
                value, value, value, capital, GameActions::GameActionType::Expand, useCommand,
                tiles[static_cast<std::size_t>(graphId)]->WorldPosition(globe_->Position())));
        }
    }
}

}  // namespace Quorvel::Bots::Superweapons
