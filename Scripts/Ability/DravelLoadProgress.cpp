/*
 * Combines two limits, ready rockets and a running time cooldown, into one observable progress
 * value. Silo changes reach CountRockets and cooldown ticks reach the handler set in
 * ResetCooldown; both end in SetProgress, which takes the lowest limit and derives the state from
 * it. Nation events keep the set of watched silos in step with the superpower's holdings, with one
 * group of subscriptions per country id.
 */
#include "Ability/DravelLoadProgress.h"

#include <algorithm>
#include <utility>

#include "Nations/NationSilos.h"
#include "reactive/Event.h"
#include "text/Ascii.h"

namespace Quorvel::Ability {

using GameActions::GameActionState;

DravelLoadProgress::DravelLoadProgress(std::shared_ptr<Superpowers::ISuperpower> superpower,
                                       std::shared_ptr<NationStorage> nations,
                                       std::shared_ptr<Tutorial::ITutorialTrigger> tutorialTrigger,
                                       int requiredRockets, bool localPlayer)
    : PseudoGameAction(superpower->StaticData() ? superpower->StaticData()->SuperpowerId() : -1, 0.0f, false,
                       GameActionState::Started),
      superpower_(std::move(superpower)),
      nationsStorage_(std::move(nations)),
      tutorialTrigger_(std::move(tutorialTrigger)),
      requiredRockets_(static_cast<float>(requiredRockets)),
      localPlayer_(localPlayer) {
    for (const auto& nation : superpower_->Nations()) {
        // A slot left empty (a damaged save) holds no rockets.
        if (nation) {
            ObserveNation(nation);
        }
    }
    // With no rockets needed the ratio must become 1 even if there is no nation whose silos could
    // start a count.
    if (requiredRockets_ <= 0.0f) {
        CountRockets();
    }
    // Set after the initial counting, so a load that is already complete at construction does not
    // start the tutorial.
    allowTutorial_ = true;
    nationAdded_ =
        nationsStorage_->Added().Subscribe([this](const std::shared_ptr<Nations::INation>& nation) {
            if (nation->Owner() == Owner()) {
                ObserveNation(nation);
            }
        });
    nationRemoved_ =
        nationsStorage_->Removed().Subscribe([this](const std::shared_ptr<Nations::INation>& nation) {
            if (nation->Owner() == Owner()) {
                // Taken out before it is disposed: its handlers may run while it goes.
                auto node = siloSubscriptions_.extract(nation->GraphId());
                // The extracted node is empty when the country was not being watched.
                if (node) {
                    node.mapped()->Dispose();
                }
            }
        });
}

DravelLoadProgress::~DravelLoadProgress() = default;

float DravelLoadProgress::Duration() const {
    // With the cooldown at 0.4 and rockets at 0.75 time is the tighter limit, giving 1; at 0.8 and
    // 0.5 rockets are, giving 0.
    return fixedTimeCooldown_ && fixedTimeCooldown_->Progress() < rocketsProgress_ ? 1.0f : 0.0f;
}

void DravelLoadProgress::SetProgress(float value) {
    // Without a cooldown the limit is 1, which also keeps a rocket ratio above 1 from passing
    // through. With 3 of 4 rockets ready and the cooldown at 0.5, the result is 0.5 and the state
    // Started.
    const float cooldown = fixedTimeCooldown_ ? fixedTimeCooldown_->Progress() : 1.0f;
    const float p = std::min({value, rocketsProgress_, cooldown});
    progress_.SetValue(p);
    SetState(p >= 1.0f ? GameActionState::Completed : GameActionState::Started);
    if (allowTutorial_ && localPlayer_ && State() == GameActionState::Completed && tutorialTrigger_) {
        tutorialTrigger_->TriggerTutorialSequence(Tutorial::TutorialStepId::Dravel1);
    }
}

std::shared_ptr<GameActions::IGameAction> DravelLoadProgress::FixedTimeCooldown() const {
    return fixedTimeCooldown_ && !fixedTimeCooldown_->IsDisposing() ? fixedTimeCooldown_ : nullptr;
}

void DravelLoadProgress::ResetCooldown(std::shared_ptr<GameActions::IGameAction> cooldown) {
    // The old cooldown must stop reporting before it is replaced, or its ticks would still drive
    // SetProgress. A null cooldown just lifts the time limit; progress is worked out again at the
    // next update.
    cooldownSubscription_.Dispose();
    fixedTimeCooldown_ = std::move(cooldown);
    if (fixedTimeCooldown_) {
        cooldownSubscription_ =
            fixedTimeCooldown_->GetProperty<float>("Progress").Subscribe([this](const float& v) {
                SetProgress(v);
            });
    }
}

void DravelLoadProgress::ObserveNation(const std::shared_ptr<Nations::INation>& nation) {
    auto subscriptions = std::make_unique<Quor::Reactive::CompositeDisposable>();
    // Stays valid after the move below, since moving a unique_ptr leaves the object where it is.
    auto* into = subscriptions.get();
    // Replaces an earlier watch of the same country before the new one counts.
    siloSubscriptions_[nation->GraphId()] = std::move(subscriptions);
    nation->Silos()->SubscribeChanged(*into, [this] { CountRockets(); });
}

void DravelLoadProgress::CountRockets() {
    if (requiredRockets_ <= 0.0f) {
        // No rockets needed: a table value of 0 or less would otherwise divide by zero.
        rocketsProgress_ = 1.0f;
    } else {
        int sum = 0;
        for (const auto& nation : superpower_->Nations()) {
            if (!nation) {
                continue;
            }
            sum += nation->Silos()->Ready();
            // Stops once enough are found, so the sum can overshoot but need not be the full
            // total: with 5 needed and silos of 3, 4 and 6, it ends at 7 and the ratio is 1.4.
            if (static_cast<float>(sum) >= requiredRockets_) {
                break;
            }
        }
        rocketsProgress_ = static_cast<float>(sum) / requiredRockets_;
    }
    SetProgress(rocketsProgress_);
}

void DravelLoadProgress::Dispose() {
    nationAdded_.Dispose();
    nationRemoved_.Dispose();
    cooldownSubscription_.Dispose();
    // Emptied before the disposals, so code they trigger does not meet a map that is being walked.
    auto subscriptions = std::move(siloSubscriptions_);
    siloSubscriptions_.clear();
    for (auto& [id, subscription] : subscriptions) {
        subscription->Dispose();
    }
    progress_.Dispose();
    PseudoGameAction::Dispose();
}

Quor::MVRP::Model::Property* DravelLoadProgress::FindSingleProperty(std::string_view label) {
    // Lookups by name get this class's own combined value, ignoring case; other labels go to the
    // base.
    if (Text::EqualsIgnoreCase(label, "Progress")) {
        return &progress_;
    }
    return PseudoGameAction::FindSingleProperty(label);
}

}  // namespace Quorvel::Ability
