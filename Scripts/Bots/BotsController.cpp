/*
 * Runs the computer players of a match on game time. Each perception tick refreshes what every
 * listed bot knows, lets hopeless bots give up, and turns reported Dravel launches into attacker
 * and target pairs. Each action tick then walks the bots and gives each one a turn, which reads
 * those pairs, the perceptions and the state of war. Candidate lists, offenders and target counts
 * are scratch members refilled by each step that needs them, so their contents mean nothing
 * between calls. Missing services are tolerated: the step that needs one is skipped or falls back
 * to a neutral value.
 */
#include "Bots/BotsController.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Bots/Grudges/IGrudge.h"
#include "Bots/Perception/OverallOrder.h"
#include "Bots/Strategies/IBotStrategy.h"
#include "Game/Match/IPlayer.h"
#include "Game/PlayTime/PlayTimeController.h"
#include "Nations/INation.h"
#include "Superpowers/Abilities/IAbility.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Bots {

using GameActions::GameActionType;
using Utilities::Logging::QuorLog;

namespace {

// Falls back to the superpower id when the power or its static data is missing, so log lines can
// still tell bots apart.
std::string NameOf(const IBot& bot) {
    const auto power = bot.Superpower();
    return power && power->StaticData() ? power->StaticData()->Name()
                                        : "of superpower " + std::to_string(bot.SuperpowerId());
}

// `value` when `valid`, else `fallback`, logged.
template <class T>
T Checked(const char* column, T value, bool valid, T fallback) {
    // The caller computes `valid`, so one helper serves rates, ratios and integer minimums with
    // different rules.
    if (valid) {
        return value;
    }
    QuorLog::Error(fmt::format("The \" Bots\" value \"{}\" of {} cannot be used; the bots use {}", column,
                               value, fallback));
    return fallback;
}

}  // namespace

// A default-constructed Settings supplies the fallbacks, so the defaults live in the struct alone.
// Each value is checked by itself, and one bad column does not discard the others.
BotsController::Settings BotsController::Settings::From(const Data::StaticData& data) {
    const Settings shipped;
    Settings s;
    // Both tests are written so that NaN fails them. Rates must be above 0 because the constructor
    // divides 60 by them. Ratios must be above 1 because their inverses are used as shrink
    // factors, for example 2 becomes 0.5.
    const auto rate = [](float value) { return value > 0.0f; };
    const auto ratio = [](float value) { return value > 1.0f; };
    s.PerceptionsPerMinute = Checked("Perceptions Per Minute", static_cast<float>(data.BotsPPM()),
                                     rate(static_cast<float>(data.BotsPPM())), shipped.PerceptionsPerMinute);
    s.ActionsPerMinute = Checked("Actions Per Minute", static_cast<float>(data.BotsAPM()),
                                 rate(static_cast<float>(data.BotsAPM())), shipped.ActionsPerMinute);
    s.HardcoreActionsPerMinute =
        Checked("Hardcore Actions Per Minute", static_cast<float>(data.BotsHardcoreAPM()),
                rate(static_cast<float>(data.BotsHardcoreAPM())), shipped.HardcoreActionsPerMinute);
    s.DestructionRatio =
        Checked("Ratio Destruction Causing Surrender", data.RatioOfDestructionCausingBotToSurrender(),
                ratio(data.RatioOfDestructionCausingBotToSurrender()), shipped.DestructionRatio);
    s.LeaderRatio =
        Checked("Ratio Strength Of Leader Causing Surrender", data.RatioOfLeaderSizeCausingBotToSurrender(),
                ratio(data.RatioOfLeaderSizeCausingBotToSurrender()), shipped.LeaderRatio);
    s.SizeReductionRatio =
        Checked("Ratio Size Reduction Causing Surrender", data.RatioOfSizeReductionCausingBotToSurrender(),
                ratio(data.RatioOfSizeReductionCausingBotToSurrender()), shipped.SizeReductionRatio);
    s.EarlyGameLength = Checked("Early Game Length", data.EarlyGameLength(), rate(data.EarlyGameLength()),
                                shipped.EarlyGameLength);
    s.MinAggressiveDravelRockets =
        Checked("Min Aggressive Dravel Rockets", data.MinAggressiveDravelRockets(),
                data.MinAggressiveDravelRockets() >= 1, shipped.MinAggressiveDravelRockets);
    s.MinDefensiveDravelRockets =
        Checked("Min Defensive Dravel Rockets", data.MinDefensiveDravelRockets(),
                data.MinDefensiveDravelRockets() >= 1, shipped.MinDefensiveDravelRockets);
    // Must be above 0 because CollectAttacks divides by it.
    s.CommonSenseMinNations = Checked("Common Sense Min Nations", data.CommonSenseMinNations(),
                                      rate(data.CommonSenseMinNations()), shipped.CommonSenseMinNations);
    return s;
}

// Rates become seconds between ticks: 6 perceptions per minute give 10 s, 4 actions per minute
// give 15 s. The random source is taken from the services_ member, since the parameter has been
// moved from by then; this relies on services_ being declared before random_.
BotsController::BotsController(Settings settings, Services services)
    : settings_(settings),
      services_(std::move(services)),
      random_(services_.Random ? services_.Random : std::make_shared<Engine::RandomSource>()),
      giveUpDestroyFactor_(1.0f / settings_.DestructionRatio),
      giveUpSizeReductionFactor_(1.0f / settings_.SizeReductionRatio),
      giveUpSizeLeadFactor_(1.0f / settings_.LeaderRatio),
      perceptionInterval_(60.0f / settings_.PerceptionsPerMinute),
      actionInterval_(60.0f / settings_.ActionsPerMinute) {
    if (services_.Loop) {
        subscribed_ = services_.Loop->SubscribeTimeDependant(*this);
    }
    if (services_.DravelNotifier) {
        // The handler only queues the attacker. The target is worked out in the next perception
        // tick, from the offenders that exist then.
        dravelLaunched_ = services_.DravelNotifier->DravelLaunched().Subscribe(
            [this](const std::shared_ptr<Superpowers::ISuperpower>& attacker) {
                if (attacker) {
                    dravelrs_.push_back(attacker);
                }
            });
    }
    // The session may arrive after this object is built. Until it does, the normal action rate
    // from the initializer applies.
    if (services_.Session) {
        if (const auto session = services_.Session->Value()) {
            ApplySession(*session);
        } else {
            sessionAdded_ = services_.Session->Added().Subscribe(
                [this](const std::shared_ptr<Game::Session::IGameSession>& session) {
                    if (session) {
                        ApplySession(*session);
                    }
                });
        }
    }
}

// Detaches whether or not Dispose ran, as it does not look at subscribed_.
BotsController::~BotsController() {
    if (services_.Loop) {
        services_.Loop->Detach(*this);
    }
}

// Replaces only the action interval, for example 15 s becomes 7.5 s at 8 hardcore actions per
// minute. A session without a description counts as not hardcore. Time already gathered in the
// action timer is kept.
void BotsController::ApplySession(const Game::Session::IGameSession& session) {
    hardcoreMode_ = session.Description() && session.Description()->HardcoreMode();
    actionInterval_ =
        60.0f / (hardcoreMode_ ? settings_.HardcoreActionsPerMinute : settings_.ActionsPerMinute);
}

void BotsController::Dispose() {
    botSubscriptions_.clear();
    // The flag keeps a second Dispose from unsubscribing again. The bots stay in the list; they
    // just stop being driven by the loop.
    if (services_.Loop && subscribed_) {
        services_.Loop->UnsubscribeTimeDependant(*this);
        subscribed_ = false;
    }
    sessionAdded_.Dispose();
    dravelLaunched_.Dispose();
}

// A null bot is ignored. A bot whose superpower is missing or already dead is still listed, but
// gets no watch and so is not removed by one.
void BotsController::AddBot(std::shared_ptr<IBot> bot) {
    if (!bot) {
        return;
    }
    bots_.push_back(bot);
    const auto power = bot->Superpower();
    if (power && power->IsAlive()) {
        // The handler is stored in this controller, so it holds the bot weakly; a strong pointer
        // would keep the bot alive for as long as its own watch exists.
        std::weak_ptr<IBot> weak = bot;
        botSubscriptions_[bot.get()] =
            power->GetProperty<bool>("IsAlive").Subscribe([this, weak](const bool& alive) {
                if (!alive) {
                    if (const auto held = weak.lock()) {
                        RemoveBot(held);
                    }
                }
            });
    }
    const auto strategy = bot->Strategy();
    QuorLog::Info(fmt::format("Bot {} uses {} and personality {}", NameOf(*bot),
                              strategy ? strategy->ToString() : "no strategy",
                              bot->Personality().ToString()));
}

// The argument must not be a reference to an element of bots_, because std::remove shifts elements
// while comparing against it. The watch passes its own locked pointer, which also keeps the bot
// alive for the log line at the end.
void BotsController::RemoveBot(const std::shared_ptr<IBot>& bot) {
    // The watch ends after this delivery; the handler may be running now.
    auto found = botSubscriptions_.find(bot.get());
    if (found != botSubscriptions_.end()) {
        // Moved to a local first, so the map no longer holds the entry when the watch is disposed.
        auto watch = std::move(found->second);
        botSubscriptions_.erase(found);
        watch.Dispose();
    }
    bots_.erase(std::remove(bots_.begin(), bots_.end(), bot), bots_.end());
    QuorLog::Info(fmt::format("Bots {} power was killed and bot was removed.", NameOf(*bot)));
}

// Compares addresses, not superpower ids. Both ticks use it to skip bots that left the list while
// a copy of it was being walked.
bool BotsController::IsListed(const IBot& bot) const {
    return std::any_of(bots_.begin(), bots_.end(), [&](const auto& held) { return held.get() == &bot; });
}

void BotsController::OnUpdate(float deltaTime) {
    // Freezing stops the timers as well, so no backlog of ticks builds up while frozen.
    if (Freeze()) {
        return;
    }
    perceptionTimer_ += deltaTime;
    if (perceptionTimer_ > perceptionInterval_) {
        // Subtracting the interval instead of zeroing the timer keeps the remainder: with 10 s, a
        // timer at 10.2 ticks and continues from 0.2. After a single long step of 35 s, 25 s
        // remain and the following updates work them off one tick at a time.
        perceptionTimer_ -= perceptionInterval_;
        PerceptionTick();
    }
    actionTimer_ += deltaTime;
    if (actionTimer_ > actionInterval_) {
        actionTimer_ -= actionInterval_;
        // Runs after the perception step, so strikes attributed in this same update can already be
        // answered.
        const auto war = StateOfWar();
        ActionTick(war && war->IsDemilitarization() ? DemilitarizationLevel() : 0);
        // Cleared after all bots had their turn, so each strike can be answered during one action
        // tick only.
        dravelsLaunched_.clear();
    }
}

void BotsController::PerceptionTick() {
    // A bot that gives up leaves the list at once: walk a copy, and pass over bots gone meanwhile.
    const auto bots = bots_;
    for (const auto& bot : bots) {
        if (!bot || !IsListed(*bot)) {
            continue;
        }
        // Caught per bot, so one bot's failure does not cost the others their tick.
        try {
            Perceive(*bot);
            const auto power = bot->Superpower();
            // Perceive must come first, as IsHopeless reads the situations it has just stored. The
            // alive check keeps a dead power from being surrendered again.
            if (power && power->IsAlive() &&
                IsHopeless(*bot, giveUpSizeLeadFactor_, giveUpDestroyFactor_, giveUpSizeReductionFactor_)) {
                GiveUp(*bot);
            }
        } catch (const std::exception& error) {
            QuorLog::Error(
                fmt::format("Bot {} failed to perceive the world: {}", NameOf(*bot), error.what()));
        }
    }
    // Launches reported while these are being handled land in the emptied member and wait for the
    // next tick. The clear is there because a moved-from vector has no guaranteed contents.
    auto attackers = std::move(dravelrs_);
    dravelrs_.clear();
    for (const auto& attacker : attackers) {
        EstablishDravelTarget(*attacker);
    }
}

// Rebuilds the bot's picture from scratch. The list called EnemiesPerception also holds the bot's
// own entry, so readers must skip it where only opponents count.
void BotsController::Perceive(IBot& bot) {
    auto& enemies = bot.EnemiesPerception();
    enemies.clear();
    bot.NationsPerception().Clear();
    // Must happen before the new situation is stored, or IsHopeless would compare the current
    // nation count with itself.
    bot.SetPreviousOwnSituation(bot.OwnSituation());
    const auto own = bot.PerceiveSelf();
    bot.SetOwnSituation(own);
    enemies.push_back(own);
    if (services_.Superpowers) {
        for (const auto& power : services_.Superpowers->Entities()) {
            if (!power || !power->StaticData() || power->StaticData()->SuperpowerId() == bot.SuperpowerId()) {
                continue;
            }
            enemies.push_back(bot.PerceiveOpponent(power->StaticData()->SuperpowerId()));
        }
    }
    // Puts the highest overall value first; IsHopeless relies on the front entry being the leader.
    std::sort(enemies.begin(), enemies.end(),
              [](const auto& a, const auto& b) { return Perception::RanksAbove(a.Overall(), b.Overall()); });
    // The bot's own figures weigh twice.
    auto global = own;
    for (const auto& entry : enemies) {
        global = global + entry;
    }
    // The divisor matches the extra own term. With own value 10 and opponents at 4, 4 and 2, the
    // sum is 30 over 5 terms, so the average is 6 and the relation to others is +4.
    global = global / static_cast<float>(enemies.size() + 1);
    bot.SetGlobalSituation(global);
    bot.SetRelationToOthers(own - global);
}

// One of three tests is enough. With the shipped ratios they are: fewer than a fifth of the
// leader's nations (3 against 16), fewer than half of the count at the previous perception (4
// after 10), or at most a fifth of the peak (3 of 20). The last test includes equality, so a bot
// with no nations passes it. A bot that leads the list itself cannot fail against the leader.
bool BotsController::IsHopeless(IBot& bot, float leadFactor, float destroyFactor, float reductionFactor) {
    const auto& enemies = bot.EnemiesPerception();
    // An empty list means the bot has not perceived anything yet, and front() would be invalid.
    if (enemies.empty()) {
        return false;
    }
    const float own = bot.OwnSituation().NationsCount();
    return own < enemies.front().NationsCount() * leadFactor ||
           own < bot.PreviousOwnSituation().NationsCount() * destroyFactor ||
           own <= reductionFactor * static_cast<float>(bot.PeakNations());
}

void BotsController::GiveUp(IBot& bot) {
    // The id is read first because clearing IsAlive sets off the watch from AddBot, which takes
    // the bot off the list. The reference stays valid only because PerceptionTick holds a copy of
    // the pointers.
    const int id = bot.SuperpowerId();
    if (const auto power = bot.Superpower()) {
        power->SetIsAlive(false);
    }
    if (services_.Surrender) {
        services_.Surrender->Post(UiSystem::SuperpowerAnnouncementData{id});
    }
}

// Infers whom a strike was aimed at by counting, per owner, the countries hit by the attacker's
// offenders. If those countries belong to owners 2, 2 and 5, the counts are 2 and 1 and the target
// is 2.
void BotsController::EstablishDravelTarget(const Superpowers::ISuperpower& attacker) {
    offenders_.clear();
    targets_.clear();
    const int attackerId = attacker.StaticData() ? attacker.StaticData()->SuperpowerId() : -1;
    if (services_.Offenders) {
        for (const auto& offender : services_.Offenders->Entities()) {
            if (offender && offender->OwnerId() == attackerId) {
                offenders_.push_back(offender);
            }
        }
    }
    for (const auto& offender : offenders_) {
        // Each damaged country counts once per offender; the points are not weighed.
        for (const auto& [graphId, points] : offender->DamageDistribution()) {
            const auto nation = NationOn(graphId);
            if (!nation) {
                continue;
            }
            const int owner = nation->Owner();
            const auto found = std::find_if(targets_.begin(), targets_.end(),
                                            [owner](const auto& entry) { return entry.first == owner; });
            if (found == targets_.end()) {
                targets_.emplace_back(owner, 1);
            } else {
                ++found->second;
            }
        }
    }
    // With nothing hit, no strike is recorded and no bot reacts to the launch.
    if (targets_.empty()) {
        return;
    }
    auto best = targets_.front();
    for (const auto& entry : targets_) {
        // The last of equal counts wins.
        if (entry.second >= best.second) {
            best = entry;
        }
    }
    dravelsLaunched_.push_back(Dravel{attackerId, best.first});
}

// A linear search by graph id. Callers must handle null, which they do by skipping that country.
std::shared_ptr<Nations::INation> BotsController::NationOn(int graphId) const {
    if (!services_.Nations) {
        return nullptr;
    }
    for (const auto& nation : services_.Nations->Entities()) {
        if (nation && nation->GraphId() == graphId) {
            return nation;
        }
    }
    return nullptr;
}

std::shared_ptr<Game::StateOfWar::IStateOfWar> BotsController::StateOfWar() const {
    return services_.StateOfWar ? services_.StateOfWar->Value() : nullptr;
}

bool BotsController::IsPeacePossible() const {
    // Before the state of war exists the match has not begun: peace still holds.
    const auto war = StateOfWar();
    return !war || war->IsPeacePossible();
}

// Reads 0 before the clock exists, which keeps InitiateDravel behind its early game limit.
float BotsController::PlayTime() const {
    const auto playTime = services_.PlayTime ? services_.PlayTime->Value() : nullptr;
    return playTime ? playTime->PlayTime() : 0.0f;
}

float BotsController::EarlyGameProgress() const {
    const auto playTime = services_.PlayTime ? services_.PlayTime->Value() : nullptr;
    return playTime ? Game::PlayTime::PlayTimeExtensions::GetProgressTowardGameTime(*playTime,
                                                                                    settings_.EarlyGameLength)
                    : 0.0f;
}

// The level is the total rocket count of the first player's superpower, and 0 when there is no
// session, player or superpower. OnUpdate computes it once, so all bots of a tick work against the
// same number.
int BotsController::DemilitarizationLevel() const {
    const auto match = services_.Session ? services_.Session->Value() : nullptr;
    if (!match || match->Players().Count() == 0 || !match->Players()[0]) {
        return 0;
    }
    const auto local = match->Players()[0]->Superpower();
    return local ? Superpowers::SuperpowerExtensions::GetTotalRocketCount(*local) : 0;
}

void BotsController::ActionTick(int demilitarizationLevel) {
    // Walks a copy because an action may end in a bot being removed from the list.
    const auto bots = bots_;
    for (const auto& bot : bots) {
        if (!bot || !IsListed(*bot)) {
            continue;
        }
        try {
            Act(*bot, demilitarizationLevel);
        } catch (const std::exception& error) {
            QuorLog::Error(fmt::format("Bot {} failed to act: {}", NameOf(*bot), error.what()));
        }
    }
}

// Tries the options in a fixed order and returns after the first that acts, which is what limits a
// bot to one action per tick.
void BotsController::Act(IBot& bot, int level) {
    const auto strategy = bot.Strategy();
    if (!strategy) {
        return;
    }
    const auto war = StateOfWar();
    if (war && war->IsDemilitarization()) {
        if (const auto action = strategy->PickDeconstruction(bot, level)) {
            action->Perform();
            if (services_.ArsenalReduction) {
                services_.ArsenalReduction->Post(UiSystem::SuperpowerAnnouncementData{bot.SuperpowerId()});
            }
        }
        // Returns even when nothing was picked: during demilitarization no other kind of action is
        // allowed.
        return;
    }
    if (bot.CountriesPerception().Count() == 0) {
        return;
    }
    if (services_.Actions && services_.Actions->IsNegotiating(bot)) {
        return;
    }
    // Comes before the peace check, so a strike can be answered regardless of that check.
    if (RespondToDravel(bot)) {
        return;
    }
    if (!IsPeacePossible()) {
        // The higher the Opportunism, the more often this branch is taken. InitiateDravel draws
        // again, so an unprovoked strike has to pass two draws.
        if (bot.Personality().Opportunism() > random_->Value()) {
            if (InitiateDravel(bot)) {
                return;
            }
            CollectAttacks(bot);
            if (!possibleAttacks_.empty()) {
                // The strategy may decline by returning null; the turn then goes on to
                // superweapons and priorities.
                if (const auto attack =
                        strategy->GetOpportunity(bot, possibleAttacks_, EarlyGameProgress(), PlayTime())) {
                    attack->Perform();
                    return;
                }
            }
        }
    }
    if (BuildSuperweapon(bot)) {
        return;
    }
    if (const auto action = ExtractBestAction(bot, strategy->GetPriorities(bot))) {
        action->Perform();
    }
}

// A missing link in the chain counts as not loaded. Progress of 1 or more means the cooldown has
// run out.
bool BotsController::DravelLoaded(IBot& bot) {
    const auto power = bot.Superpower();
    const auto abilities = power ? power->Abilities() : nullptr;
    const auto dravel = abilities ? abilities->Dravel() : nullptr;
    const auto cooldown = dravel ? dravel->Cooldown() : nullptr;
    return cooldown && cooldown->Progress() >= 1.0f;
}

bool BotsController::RespondToDravel(IBot& bot) {
    if (dravelsLaunched_.empty() || !DravelLoaded(bot)) {
        return false;
    }
    // Starts below zero so that a score of 0 can still be chosen.
    float best = -1.0f;
    int chosen = -1;
    const float worldNations =
        services_.Nations ? static_cast<float>(services_.Nations->Entities().size()) : 0.0f;
    // Strikes are examined in the order they were recorded. The first one that the bot launched or
    // suffered settles the matter at once; the scores matter only when it had no part in any of
    // them.
    for (const auto& strike : dravelsLaunched_) {
        if (strike.Attacker == bot.SuperpowerId()) {
            return false;
        }
        if (strike.Target == bot.SuperpowerId()) {
            // A victim strikes back without a random draw, unlike a bystander.
            return AttemptDravel(bot, strike.Attacker, settings_.MinDefensiveDravelRockets);
        }
        const auto attacker = bot.GetPerceptionOfPower(strike.Attacker);
        // Adds the attacker's share of the world's nations to its vulnerability: 0.5 with 10 of 40
        // nations scores 0.75.
        const float score = attacker.Vulnerability() + attacker.NationsCount() / worldNations;
        if (Perception::RanksAtLeast(score, best)) {
            chosen = strike.Attacker;
            best = score;
        }
    }
    if (chosen < 0) {
        return false;
    }
    if (random_->Value() < bot.Personality().Opportunism()) {
        return AttemptDravel(bot, chosen, settings_.MinDefensiveDravelRockets);
    }
    return false;
}

// Picks the opponent with the largest grudge among those of sufficient size. The cheap refusals
// come first: too early, an unlucky draw, Dravel not loaded.
bool BotsController::InitiateDravel(IBot& bot) {
    if (PlayTime() < settings_.EarlyGameLength) {
        return false;
    }
    if (random_->Value() > bot.Personality().Opportunism()) {
        return false;
    }
    if (!DravelLoaded(bot)) {
        return false;
    }
    const auto power = bot.Superpower();
    const float globalOverall = bot.GlobalSituation().Overall();
    float biggest = -1.0f;
    int chosen = -1;
    for (const auto& entry : bot.EnemiesPerception()) {
        // Skips the bot's own entry and opponents below 0.4 of the global average, such as 3
        // against an average of 10. The negated comparison also rejects NaN, which 0 divided by 0
        // would give.
        if (entry.SuperpowerId() == bot.SuperpowerId() || !(entry.Overall() / globalOverall >= 0.4f)) {
            continue;
        }
        if (!power) {
            break;
        }
        for (const auto& grudge : power->Grudges()) {
            if (grudge && grudge->OpponentId() == entry.SuperpowerId()) {
                // Dealt and launched damage count alike. An opponent without a grudge entry cannot
                // be chosen, however strong it is.
                const float sum = grudge->DamageDealt() + grudge->DamageLaunched();
                if (Perception::RanksAbove(sum, biggest)) {
                    biggest = sum;
                    chosen = entry.SuperpowerId();
                }
                break;
            }
        }
    }
    return chosen >= 0 && AttemptDravel(bot, chosen, settings_.MinAggressiveDravelRockets);
}

// Builds a candidate for each suitable country of the target and performs the best one. A true
// result means the strike was launched and the bot's turn is used up.
bool BotsController::AttemptDravel(IBot& bot, int target, int minRockets) {
    if (!services_.Actions) {
        return false;
    }
    std::shared_ptr<Actions::PossibleDravel> kept;
    float best = -1.0f;
    for (const auto& [graphId, perception] : bot.NationsPerception()) {
        // Only perceived countries owned by the target qualify, and those with a positive
        // SelfAdjacency are left out.
        if (!perception || perception->Owner() < 0 || perception->Owner() != target ||
            perception->SelfAdjacency() > 0) {
            continue;
        }
        const auto nation = NationOn(graphId);
        if (!nation) {
            continue;
        }
        const auto candidate = services_.Actions->CreateDravel(bot, *nation);
        // `kept` and `best` change together, so a high-valued candidate with too few rockets
        // cannot crowd out a weaker one that meets the minimum.
        if (candidate && Perception::RanksAtLeast(candidate->Overall(), best) &&
            candidate->RocketsUsed() >= minRockets) {
            kept = candidate;
            best = candidate->Overall();
        }
    }
    if (!kept) {
        return false;
    }
    kept->Perform();
    if (services_.Dravel) {
        services_.Dravel->Post(UiSystem::SuperpowerAnnouncementData{bot.SuperpowerId()});
    }
    return true;
}

// Refills possibleAttacks_ and remembers the owner of the best target. During a ceasefire the list
// stays empty and the remembered owner is left as it was.
void BotsController::CollectAttacks(IBot& bot) {
    possibleAttacks_.clear();
    const auto war = StateOfWar();
    if (war && war->IsCeasefire()) {
        return;
    }
    if (const auto superweapons = bot.SuperweaponActionsProvider()) {
        const auto& aggressive = superweapons->GetAggressiveActions();
        possibleAttacks_.insert(possibleAttacks_.end(), aggressive.begin(), aggressive.end());
    }
    const float early = EarlyGameProgress();
    if (services_.Actions) {
        for (const auto& [graphId, perception] : bot.NationsPerception()) {
            if (!perception || perception->Owner() < 0 || perception->Owner() == bot.SuperpowerId()) {
                continue;
            }
            const auto nation = NationOn(graphId);
            if (!nation) {
                continue;
            }
            // Maps the owner's nation count to 0..1. With the shipped divisor of 3, one nation
            // gives 0, two give about 0.33, and four or more give 1.
            const float size =
                std::clamp((bot.GetPerceptionOfPower(perception->Owner()).NationsCount() - 1.0f) /
                               settings_.CommonSenseMinNations,
                           0.0f, 1.0f);
            // Greatest early in the match against a small owner: progress 0 and one nation give 1,
            // progress 0.2 and two nations about 0.47. It reaches 0 once the two parts add up to
            // 1.
            const float mercy = std::max(1.0f - (early + size), 0.0f);
            const auto attacks = services_.Actions->CreateAttacks(bot, nation, mercy);
            possibleAttacks_.insert(possibleAttacks_.end(), attacks.begin(), attacks.end());
        }
    }
    const auto strategy = bot.Strategy();
    const auto best = strategy ? strategy->PickBestAttack(bot, possibleAttacks_, PlayTime()) : nullptr;
    // Stores -1 when there is no best attack. This is only a memory of the best target; the bot
    // may still do something else this turn.
    bot.SetLastRememberedBestTargetOwner(best ? best->TargetSuperpowerId() : -1);
}

bool BotsController::BuildSuperweapon(IBot& bot) {
    const auto power = bot.Superpower();
    const auto abilities = power ? power->Abilities() : nullptr;
    if (!abilities) {
        return false;
    }
    // The first slot is tried before the second, and only one is used per turn. An ability in any
    // other state is passed over.
    for (const auto& ability : {abilities->Superweapon1(), abilities->Superweapon2()}) {
        if (ability && ability->State() == Ability::State::AbilityState::Researched) {
            ability->Use();
            return true;
        }
    }
    return false;
}

void BotsController::CollectOwnTiles(GameActionType kind, IBot& bot) {
    // Cleared before the early return, so a caller never sees candidates left from another kind of
    // action.
    possibleActions_.clear();
    const auto power = bot.Superpower();
    if (!power || !services_.Actions) {
        return;
    }
    // A copy: an action may change the nations.
    const std::vector<std::shared_ptr<Nations::INation>> nations(power->Nations().begin(),
                                                                 power->Nations().end());
    for (const auto& nation : nations) {
        // Nations that are not in the current perception are skipped, so candidates are made only
        // for those the bot has perceived.
        if (!nation || !bot.NationsPerception().Contains(nation->GraphId())) {
            continue;
        }
        const auto candidates = services_.Actions->Create(kind, bot, nation);
        possibleActions_.insert(possibleActions_.end(), candidates.begin(), candidates.end());
    }
}

// Goes through the priorities in order, and the first kind with candidates decides the turn. The
// strategy's pick is returned as it is, so a null pick ends the search instead of moving on to the
// next kind. The bot must have a strategy; Act checks that before calling.
std::shared_ptr<Actions::IActionValuePerception> BotsController::ExtractBestAction(
    IBot& bot, const Strategies::PrioritiesList<GameActionType>& priorities) {
    const auto strategy = bot.Strategy();
    // Read once so all kinds in this pass see the same answer. While peace is possible, attack,
    // expansion and construction are skipped; defense, research and negotiation are not.
    const bool peace = IsPeacePossible();
    for (const auto kind : priorities) {
        switch (kind) {
            case GameActionType::Attack:
                if (!peace) {
                    // Collected anew even if Act has already done so this turn, since that step
                    // depends on a random draw.
                    CollectAttacks(bot);
                    if (!possibleAttacks_.empty()) {
                        return strategy->PickBestAttack(bot, possibleAttacks_, PlayTime());
                    }
                }
                break;
            case GameActionType::Defend:
                if (services_.Actions) {
                    possibleActions_ = services_.Actions->CreateDefenses(bot);
                    if (!possibleActions_.empty()) {
                        return strategy->PickDefense(bot, possibleActions_);
                    }
                }
                break;
            case GameActionType::Expand:
                if (!peace) {
                    CollectOwnTiles(GameActionType::Expand, bot);
                    // Appended after CollectOwnTiles, which clears the list; the other way round
                    // these entries would be lost.
                    if (const auto superweapons = bot.SuperweaponActionsProvider()) {
                        const auto& expansions = superweapons->GetExpansionActions();
                        possibleActions_.insert(possibleActions_.end(), expansions.begin(), expansions.end());
                    }
                    if (!possibleActions_.empty()) {
                        return strategy->PickExpansion(bot, possibleActions_);
                    }
                }
                break;
            case GameActionType::Construct:
                if (!peace) {
                    CollectOwnTiles(GameActionType::Construct, bot);
                    if (!possibleActions_.empty()) {
                        return strategy->PickConstruction(bot, possibleActions_);
                    }
                }
                break;
            case GameActionType::Research:
                CollectOwnTiles(GameActionType::Research, bot);
                if (!possibleActions_.empty()) {
                    return strategy->PickResearch(bot, possibleActions_);
                }
                break;
            case GameActionType::Negotiate:
                if (services_.Actions) {
                    // Unlike the kinds above, a null result here lets the search continue with the
                    // next priority.
                    if (auto negotiation = services_.Actions->CreateNegotiations(bot, bots_)) {
                        return negotiation;
                    }
                }
                break;
            default:
                break;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::Bots
