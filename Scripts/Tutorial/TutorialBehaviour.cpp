/*
 * Adds up the deltas of each update and fires two tutorial triggers, each guarded by its own
 * pending flag.
 */
#include "Tutorial/TutorialBehaviour.h"

namespace Quorvel::Tutorial {

TutorialBehaviour::TutorialBehaviour(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                                     std::shared_ptr<ITutorialTrigger> trigger)
    : loopManager_(std::move(loopManager)), trigger_(std::move(trigger)) {}

// Dispose leaves subscribed_ set, so Detach also runs after it; the loop manager was handed a
// reference to this object.
TutorialBehaviour::~TutorialBehaviour() {
    if (subscribed_) {
        loopManager_->Detach(*this);
    }
}

void TutorialBehaviour::Init() {
    // The call stands left of `||` so that it always runs, and an earlier success survives a later
    // false.
    subscribed_ = loopManager_->SubscribeTimeDependant(*this) || subscribed_;
}

void TutorialBehaviour::OnUpdate(float deltaTime) {
    timer_ += deltaTime;
    if (timer_ > 1.0f && welcomePending_) {
        welcomePending_ = false;
        trigger_->TriggerTutorialSequence(TutorialStepId::Welcome);
    }
    // Independent of the check above: one delta of 300 from zero fires both, welcome first.
    if (alliancesPending_ && timer_ > ALLIANCES_TUTORIAL_DELAY) {
        alliancesPending_ = false;
        trigger_->TriggerTutorialSequence(TutorialStepId::Alliances);
    }
}

void TutorialBehaviour::Dispose() {
    if (subscribed_) {
        loopManager_->UnsubscribeTimeDependant(*this);
    }
}

}  // namespace Quorvel::Tutorial
