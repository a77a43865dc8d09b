/*
 * Picks targets for one dome and decides when it may fire, leaving the actual shooting to whoever
 * observes the dome's target list. Enter and leave calls keep a list of enemy offenders, and the
 * loop's updates count the dome's cooldown down and refill its targets from that list. Updates
 * arrive only between Join and Leave, which follow the activity of the zone's Spawn step. The
 * cooldown and the targets live in the dome, while the handler keeps just the offenders in range
 * and its own loop state.
 */
#include "Superweapons/IronDome/IronDomeHandler.h"

#include <algorithm>
#include <utility>

#include "GameActions/GameActionType.h"

namespace Quorvel::Superweapons::IronDome {

std::shared_ptr<GameActions::IGameAction> StepOf(GameActions::IGameAction& action,
                                                 GameActions::GameActionType type) {
    if (!action.IsParent()) {
        return action.Type() == type ? action.WhenType(type) : nullptr;
    }
    // The first matching child wins and null children are skipped; only direct children are looked
    // at, so a step nested deeper gives null.
    for (const auto& step : action.InnerActions()) {
        if (step && step->Type() == type) {
            return step;
        }
    }
    return nullptr;
}

std::unique_ptr<IronDomeHandler> IronDomeHandler::Factory::Create(
    const std::shared_ptr<IIronDome>& dome) const {
    return std::make_unique<IronDomeHandler>(dome, loop_, shots_ ? shots_->Create() : nullptr, shotCooldown_);
}

IronDomeHandler::IronDomeHandler(std::shared_ptr<IIronDome> dome,
                                 std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                 std::shared_ptr<IronDomeShoot> shoot, float shotCooldown)
    : dome_(std::move(dome)), loop_(std::move(loop)), shotCooldown_(shotCooldown) {
    const auto aoe = dome_ ? dome_->AreaOfEffect() : nullptr;
    owner_ = aoe ? aoe->Owner() : -1;
    if (!dome_) {
        return;
    }
    // Hands over the command before the checks on the Spawn step and loop, so a dome that never
    // gets updates still has one.
    dome_->SetShootCommand(std::move(shoot));
    const auto action = aoe ? aoe->Action() : nullptr;
    const auto spawn = action ? StepOf(*action, GameActions::GameActionType::Spawn) : nullptr;
    if (!spawn || !loop_) {
        return;
    }
    // The value replayed on subscribing is false for a new dome (still unfolding) and true for
    // one continued during its Spawn step; either way every later false is the step's end.
    subscriptions_.Add(spawn->GetProperty<bool>("IsActive").Subscribe([this](const bool& active) {
        if (active) {
            Join();
        } else {
            Leave();
        }
    }));
}

void IronDomeHandler::OnOffenderEnter(const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
    if (offender && offender->OwnerId() != owner_) {
        inRange_.push_back(offender);
    }
}

void IronDomeHandler::OnOffenderLeave(const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
    if (!offender || offender->OwnerId() == owner_) {
        return;
    }
    if (const auto at = std::find(inRange_.begin(), inRange_.end(), offender); at != inRange_.end()) {
        inRange_.erase(at);
    }
}

void IronDomeHandler::OnUpdate(float deltaTime) {
    if (!dome_) {
        return;
    }
    // The cooldown keeps falling below zero while nobody is in range, so the first enemy to come
    // in after that is shot at on the next update.
    dome_->SetCooldown(dome_->Cooldown() - deltaTime);
    if (dome_->Cooldown() > 0.0f || inRange_.empty()) {
        return;
    }
    // Shots may end offenders at once: they leave the range while the volley is laid.
    const auto inRange = inRange_;
    auto& targets = dome_->Targets();
    // Clearing first makes the add index restart at 0, and the presenter reads that index as the
    // launcher number.
    targets.Clear();
    for (int launcher = 0; launcher < dome_->SamsCount(); ++launcher) {
        // Launchers wrap around the offenders in order of arrival: 3 launchers and 2 offenders
        // give targets 0, 1, 0.
        targets.Add(inRange[static_cast<std::size_t>(launcher) % inRange.size()]);
    }
    dome_->SetCooldown(shotCooldown_);
}

void IronDomeHandler::Join() {
    if (!updating_ && !disposed_) {
        updating_ = true;
        loop_->SubscribeTimeDependant(*this);
    }
}

void IronDomeHandler::Leave() {
    if (updating_) {
        updating_ = false;
        loop_->UnsubscribeTimeDependant(*this);
    }
}

void IronDomeHandler::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    subscriptions_.Dispose();
    if (loop_) {
        loop_->Detach(*this);
    }
    updating_ = false;
    inRange_.clear();
}

}  // namespace Quorvel::Superweapons::IronDome
