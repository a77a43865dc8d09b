/*
 * Decides what a bot wants to do next and which concrete attack or deconstruction serves it.
 * GetPriorities takes stock of the bot's nations, puts down the wants common to all strategies,
 * and then lets the subclass add its own through GetPrioritiesImpl. For attacks, GetOpportunity
 * goes through the personality's emotions; each narrows the offered actions to fitting targets,
 * and PickBestAttack scores what is left. The totals, the priorities and the working lists are
 * members that are cleared and refilled on use, so calls on one strategy must not overlap.
 */
#include "Bots/Strategies/BotStrategy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Bots/IBot.h"
#include "Bots/Perception/OverallOrder.h"
#include "Nations/INation.h"
#include "Nations/NationSilos.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Bots::Strategies {

using GameActions::GameActionType;

namespace {

// True for 1 give or take about a millionth, as the count arrives as a float. A NaN makes the
// tolerance a NaN too, and the answer is false.
bool NearlyOne(float count) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(count), 1.0f), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(count - 1.0f) < tolerance;
}

}  // namespace

// The shared, diplomatic and deconstruction services may be null; each is tested where it is used,
// and its part is then skipped or given a neutral value.
BotStrategy::BotStrategy(Services services) : services_(std::move(services)) {}

// Reads the tally of the last Summarize, so it is only as fresh as that call. A type that no
// nation is busy with has no entry and counts as 0.
int BotStrategy::ActivityCount(GameActionType type) const {
    const auto found = activities_.find(type);
    return found == activities_.end() ? 0 : found->second;
}

// Rebuilds the totals that the shared rules and the subclasses divide and compare, so it has to
// run before them.
void BotStrategy::Summarize(IBot& self) {
    activities_.clear();
    rocketsCount_ = 0.0f;
    readyRocketsCount_ = 0.0f;
    siloSlots_ = 0.0f;
    nationCount_ = 0.0f;
    const auto power = self.Superpower();
    // The totals were reset above, so a bot without a power is left with zeros and not with the
    // figures of an earlier call.
    if (!power) {
        return;
    }
    for (const auto& nation : power->Nations()) {
        if (!nation) {
            continue;
        }
        if (const auto& silos = nation->Silos()) {
            rocketsCount_ += static_cast<float>(silos->Count());
            readyRocketsCount_ += static_cast<float>(silos->Ready());
        }
        siloSlots_ += static_cast<float>(nation->SiloCapacity());
        const auto& activity = nation->Activity();
        // A nation without an activity is tallied under None, which AddCommonSense reads as the
        // number of idle nations.
        ++activities_[activity ? activity->Type() : GameActionType::None];
        nationCount_ += 1.0f;
    }
}

const PrioritiesList<GameActionType>& BotStrategy::GetPriorities(IBot& self) {
    // The list is a member returned by reference, so the next call overwrites what an earlier
    // caller still holds.
    priorities_.Clear();
    Summarize(self);
    priorities_.Add(GameActionType::Defend);
    // Without common sense the limit is 1, so just a power with a single nation, or none, counts
    // as critically small.
    const int critical = services_.CommonSense ? services_.CommonSense->CriticalAmountOfNations() : 1;
    if (self.OwnSituation().NationsCount() <= static_cast<float>(critical)) {
        // A critically small power only defends and expands.
        priorities_.Add(GameActionType::Expand);
        return priorities_;
    }
    // Runs before the subclass so that the shared wants are entered ahead of the strategy's own.
    AddCommonSense();
    GetPrioritiesImpl(self);
    return priorities_;
}

void BotStrategy::AddCommonSense() {
    if (!services_.CommonSense) {
        return;
    }
    const auto& sense = *services_.CommonSense;
    // Float, so the ratios below keep their fractions. If no nation was counted they are 0 / 0, a
    // NaN, and the two ratio tests fail.
    const float n = nationCount_;
    const auto idle = activities_.find(GameActionType::None);
    // No entry means no idle nation. With a critical amount of 2, two idle nations still ask for
    // expansion and three do not.
    if (idle == activities_.end() || sense.CriticalAmountOfNations() >= idle->second) {
        priorities_.Add(GameActionType::Expand);
    }
    // With a minimum ratio of 1.5, four nations holding five rockets stand at 1.25 and ask for
    // construction.
    if (sense.MinRocketsRatio() > rocketsCount_ / n) {
        priorities_.Add(GameActionType::Construct);
    }
    if (!HasActivity(GameActionType::Research)) {
        priorities_.Add(GameActionType::Research);
    }
    if (n < static_cast<float>(sense.HealthyAmountOfNations())) {
        priorities_.Add(GameActionType::Expand);
    }
    // Unlike the check for no research at all, this looks at the share: with a minimum of 0.25,
    // one researcher among eight nations is 0.125 and too few.
    if (sense.MinResearchRatio() > static_cast<float>(ActivityCount(GameActionType::Research)) / n) {
        priorities_.Add(GameActionType::Research);
    }
}

IBotStrategy::Action BotStrategy::PickHighest(ActionList& actions) {
    if (actions.empty()) {
        return nullptr;
    }
    // Sorts the caller's own list in place, so its order is changed when this returns.
    std::sort(actions.begin(), actions.end(), Perception::HigherOverallFirst{});
    return actions.front();
}

// Offers to dismantle from the first idle nation with a ready rocket, and only while the power
// holds more rockets than the given level: at a level of 10, ten rockets give null and eleven give
// an action. Each call yields at most one action.
IBotStrategy::Action BotStrategy::PickDeconstruction(IBot& self, int rocketCountToLevel) {
    const auto power = self.Superpower();
    if (!power || !services_.Deconstructions ||
        rocketCountToLevel >= Superpowers::SuperpowerExtensions::GetTotalRocketCount(*power)) {
        return nullptr;
    }
    for (const auto& nation : power->Nations()) {
        if (nation && !nation->Activity() && nation->Silos() && nation->Silos()->Ready() > 0) {
            return services_.Deconstructions->Create(nation);
        }
    }
    return nullptr;
}

// Searches the powers one by one; null when the service is missing or no power has the id.
std::shared_ptr<Superpowers::ISuperpower> BotStrategy::FindPower(int superpowerId) const {
    if (!services_.Powers) {
        return nullptr;
    }
    for (const auto& power : services_.Powers->Entities()) {
        if (power && power->StaticData() && power->StaticData()->SuperpowerId() == superpowerId) {
            return power;
        }
    }
    return nullptr;
}

// Scores each action as incentive * (reason * overall + grudge share * vindictiveness) and returns
// the best, or null if there is none. With vindictiveness 0.25 and treachery 0.3 the reason is
// 0.45, so an overall of 10 against an opponent with a grudge share of 0.6 scores 4.5 + 0.15 =
// 4.65. If the target is a treaty member the reason shrinks to 0.45 * 0.7 = 0.315 and the score to
// 3.3.
IBotStrategy::Aggressive BotStrategy::PickBestAttack(IBot& self, const AggressiveList& actions,
                                                     float currentTimestamp) {
    if (actions.empty()) {
        return nullptr;
    }
    const auto& personality = self.Personality();
    const float vendetta = personality.Vindictiveness();
    const float treachery = personality.Treachery();
    // Kept at 0 or more, because the two traits may add up to more than 1 and a negative weight
    // would favour the worst attacks.
    const float reason = std::max(1.0f - (treachery + vendetta), 0.0f);

    shares_.clear();
    const auto power = self.Superpower();
    float total = 0.0f;
    if (power) {
        // The whole sum is needed before any share can be formed, hence two passes. Damage of 30
        // and 10 gives shares of 0.75 and 0.25.
        for (const auto& grudge : power->Grudges()) {
            if (grudge) {
                total += grudge->DamageLaunched() + grudge->DamageDealt();
            }
        }
        for (const auto& grudge : power->Grudges()) {
            if (grudge) {
                // Grudges without any damage get a share of 0, which avoids a NaN from 0 / 0.
                shares_[grudge->OpponentId()] =
                    total > 0.0f ? (grudge->DamageLaunched() + grudge->DamageDealt()) / total : 0.0f;
            }
        }
    }

    recentTargets_.clear();
    const auto diplomacy = services_.Diplomacy ? services_.Diplomacy->Value() : nullptr;
    const auto treaty = diplomacy && power ? diplomacy->GetPowersTreaty(*power) : nullptr;
    // Without common sense the timeout is 0 and the incentive 1, so a partner's past attack leaves
    // the score unchanged.
    const float timeout = services_.CommonSense ? services_.CommonSense->PactAttackTimeout() : 0.0f;
    const float incentiveValue = services_.CommonSense ? services_.CommonSense->PactAttackIncentive() : 1.0f;
    if (treaty) {
        for (const auto& partner : treaty->ParticipatingPowers()) {
            if (!partner || partner == power) {
                continue;
            }
            const auto attack = partner->LastAttack();
            // Remembers whom a treaty partner attacked less than the timeout ago; a negative
            // target is passed over. Attacks on the same powers are then multiplied by the
            // incentive.
            if (attack.TargetSuperpower >= 0 && currentTimestamp - attack.Timestamp < timeout) {
                recentTargets_.insert(attack.TargetSuperpower);
            }
        }
    }

    const auto score = [&](const Actions::IAggressiveActionValuePerception& action) {
        const int target = action.TargetSuperpowerId();
        float r = reason;
        if (treaty && treaty->IsMember(target)) {
            r *= 1.0f - treachery;
        }
        const float incentive = recentTargets_.count(target) != 0 ? incentiveValue : 1.0f;
        const auto share = shares_.find(target);
        // The incentive scales the grudge part as well as the reasoned part. A target without a
        // grudge simply adds 0.
        return incentive *
               (r * action.Overall() + (share == shares_.end() ? 0.0f : share->second) * vendetta);
    };
    Aggressive best;
    float bestScore = std::numeric_limits<float>::quiet_NaN();
    for (const auto& action : actions) {
        if (!action) {
            continue;
        }
        const float value = score(*action);
        // The first action that is not null is taken whatever its score, so bestScore is not
        // compared before it holds a real one.
        if (!best || Perception::RanksAbove(value, bestScore)) {
            best = action;
            bestScore = value;
        }
    }
    return best;
}

// Returns the attack of the first emotion that finds one; later emotions are not weighed against
// it. Null when none does.
IBotStrategy::Aggressive BotStrategy::GetOpportunity(IBot& self, const AggressiveList& actions,
                                                     float earlyGameProgress, float gameProgress) {
    for (const auto emotion : self.Personality().EmotionPriorities()) {
        Aggressive found;
        switch (emotion) {
            case Personalities::BotEmotion::Ruthlessness:
                found = PickRuthlessAttack(self, actions, earlyGameProgress, gameProgress);
                break;
            case Personalities::BotEmotion::Jealousy:
                found = PickJealousyAttack(self, actions, gameProgress);
                break;
            default:
                // Reached if an emotion is added to the enum and a personality without a case for
                // it here.
                throw std::out_of_range("A bot emotion out of range");
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

// Joins in against stronger powers that are already under attack. The targets are all nations of
// each such power, and PickBestAttack chooses among the offered actions that aim at them.
IBotStrategy::Aggressive BotStrategy::PickJealousyAttack(IBot& self, const AggressiveList& actions,
                                                         float gameProgress) {
    std::vector<int> graphIds;
    const auto own = self.OwnSituation();
    const float ownSum = own.Production() + own.Offense() + own.Defense();
    const float jealousy = self.Personality().Jealousy();
    for (const auto& p : self.EnemiesPerception()) {
        if (p.SuperpowerId() == self.SuperpowerId()) {
            continue;
        }
        // With a jealousy of 0.5 and an own sum of 20, an enemy sum of 40 is not enough but 41 is.
        // The negated test also skips an enemy whose sum is a NaN.
        if (!((p.Production() + p.Offense() + p.Defense()) * jealousy > ownSum)) {
            continue;
        }
        bool underAttack = false;
        // One attack on the way to any nation of that power is enough, so the search stops at the
        // first.
        for (const auto& [graphId, perception] : self.NationsPerception()) {
            if (perception && perception->Owner() == p.SuperpowerId() && perception->AttacksEnRoute() > 0) {
                underAttack = true;
                break;
            }
        }
        if (!underAttack) {
            continue;
        }
        if (const auto power = FindPower(p.SuperpowerId())) {
            for (const auto& nation : power->Nations()) {
                if (nation) {
                    graphIds.push_back(nation->GraphId());
                }
            }
        }
    }
    SortOutOpportunities(actions, graphIds);
    // The game progress is handed on as the current timestamp, to be compared with the times of
    // the partners' last attacks.
    return opportunities_.empty() ? nullptr : PickBestAttack(self, opportunities_, gameProgress);
}

// Looks for powers whose defense is low against the bot's own offense, and among their nations for
// those that are occupied or have no cruise rocket ready.
IBotStrategy::Aggressive BotStrategy::PickRuthlessAttack(IBot& self, const AggressiveList& actions,
                                                         float earlyGameProgress, float gameProgress) {
    std::vector<int> graphIds;
    const auto own = self.OwnSituation();
    const float ruthlessness = self.Personality().Ruthlessness();
    for (const auto& p : self.EnemiesPerception()) {
        if (p.SuperpowerId() == self.SuperpowerId()) {
            continue;
        }
        // With an own offense of 80 and a ruthlessness of 0.25 the limit is 20: a defense of 19 is
        // weak enough, one of exactly 20 is not.
        if (p.Defense() >= own.Offense() * ruthlessness) {
            continue;
        }
        // Until the early game is over, powers down to a single nation are spared.
        if (earlyGameProgress < 1.0f && NearlyOne(p.NationsCount())) {
            continue;
        }
        const auto power = FindPower(p.SuperpowerId());
        if (!power) {
            continue;
        }
        for (const auto& nation : power->Nations()) {
            if (!nation) {
                continue;
            }
            const bool busy = nation->Activity() != nullptr;
            // Judged by ready cruise rockets alone; a nation with other rockets still counts as
            // unarmed. The missing silos must be tested first, as the second half dereferences
            // them.
            const bool unarmed =
                !nation->Silos() || nation->Silos()->GetRockets(Rockets::WeaponType::Cruise).Ready() == 0;
            if (busy || unarmed) {
                graphIds.push_back(nation->GraphId());
            }
        }
    }
    SortOutOpportunities(actions, graphIds);
    return opportunities_.empty() ? nullptr : PickBestAttack(self, opportunities_, gameProgress);
}

// Refills opportunities_ with the actions aimed at the listed tiles, in their given order. An id
// listed twice does no harm, since each action is looked up once.
void BotStrategy::SortOutOpportunities(const AggressiveList& actions, const std::vector<int>& graphIds) {
    opportunities_.clear();
    for (const auto& action : actions) {
        if (action &&
            std::find(graphIds.begin(), graphIds.end(), action->TargetGraphId()) != graphIds.end()) {
            opportunities_.push_back(action);
        }
    }
}

// Counts expansions under way as if they had already succeeded: four nations and one running
// expansion make 5.
int ExpansiveBotStrategy::SizeOf(Superpowers::ISuperpower& power) const {
    int size = static_cast<int>(power.Nations().Count());
    const int id = power.StaticData() ? power.StaticData()->SuperpowerId() : -1;
    if (expansions_) {
        for (const auto& expansion : expansions_->Entities()) {
            if (expansion && expansion->SuperpowerId() == id) {
                ++size;
            }
        }
    }
    return size;
}

void ExpansiveBotStrategy::GetPrioritiesImpl(IBot& self) {
    const float n = NationCount();
    priorities_.Add(GameActionType::Negotiate);
    if (const auto power = self.Superpower(); power && services_.Powers) {
        const int own = SizeOf(*power);
        bool biggest = true;
        for (const auto& other : services_.Powers->Entities()) {
            // Strictly greater, so a tie leaves this power among the biggest, and meeting itself
            // in the list changes nothing.
            if (other && SizeOf(*other) > own) {
                biggest = false;
                break;
            }
        }
        if (!biggest) {
            priorities_.Add(GameActionType::Expand);
        }
    }
    // Either shortage is enough. Four nations with 11 rockets have 2.75 each and need more; three
    // nations with 9 reach 3 each but fall short of 10 in total.
    if (RocketsCount() / n < 3.0f || RocketsCount() < 10.0f) {
        priorities_.Add(GameActionType::Construct);
    }
    // From here on the wants are unconditional, so the strategy names these actions whatever the
    // tests above decided.
    priorities_.Add(GameActionType::Attack);
    priorities_.Add(GameActionType::Research);
    priorities_.Add(GameActionType::Construct);
    priorities_.Add(GameActionType::Expand);
}

void ScientificBotStrategy::GetPrioritiesImpl(IBot&) {
    const float n = NationCount();
    // Half the ratio the expansive strategy asks for, and tested before anything else.
    if (RocketsCount() / n < 1.5f) {
        priorities_.Add(GameActionType::Construct);
    }
    priorities_.Add(GameActionType::Negotiate);
    // Only strengthens research that is already running: one researcher among four nations adds
    // it, two reach the half and do not. The case of none at all is left to AddCommonSense.
    if (HasActivity(GameActionType::Research) &&
        static_cast<float>(ActivityCount(GameActionType::Research)) / n < 0.5f) {
        priorities_.Add(GameActionType::Research);
    }
    if (RocketsCount() < 10.0f) {
        priorities_.Add(GameActionType::Construct);
    }
    priorities_.Add(GameActionType::Attack);
    priorities_.Add(GameActionType::Expand);
    priorities_.Add(GameActionType::Construct);
    priorities_.Add(GameActionType::Research);
}

// Switches between amassing rockets and attacking, and remembers the mode in amass_ from call to
// call. An instance shared by two bots would therefore mix up their modes.
void AggressiveBotStrategy::GetPrioritiesImpl(IBot&) {
    const float n = NationCount();
    // Expands once three quarters of the silo places are taken, for instance 6 of 8. Without
    // places or rockets the ratio is a NaN and the test fails.
    if (RocketsCount() / SiloSlots() >= 0.75f) {
        priorities_.Add(GameActionType::Expand);
    }
    const float ready = ReadyRocketsCount() / n;
    // Two thresholds keep the mode from flipping at each small change: amassing starts below 1
    // ready rocket per nation and ends above 2. At 1.5 the bot stays in whichever mode it was.
    if (!amass_ && ready < 1.0f) {
        amass_ = true;
    } else if (amass_ && ready > 2.0f) {
        amass_ = false;
    }
    if (amass_) {
        // The mode decides only which of these two comes first; both are listed either way.
        priorities_.Add(GameActionType::Construct);
        priorities_.Add(GameActionType::Attack);
    } else {
        priorities_.Add(GameActionType::Attack);
        priorities_.Add(GameActionType::Construct);
    }
    priorities_.Add(GameActionType::Expand);
    priorities_.Add(GameActionType::Research);
    priorities_.Add(GameActionType::Negotiate);
}

}  // namespace Quorvel::Bots::Strategies
