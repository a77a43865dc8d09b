#include "Tutorial/TutorialBehaviour.h"

namespace Quorvel::Tutorial {

TutorialBehaviour::TutorialBehaviour(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                                     std::shared_ptr<ITutorialTrigger> trigger)
    : _loopManager(std::move(loopManager)), _trigger(std::move(trigger)) {}

TutorialBehaviour::~TutorialBehaviour() {
    if (_subscribed) {
        _loopManager->Detach(*this);
    }
}

void TutorialBehaviour::Init() { _subscribed = _loopManager->SubscribeTimeDependant(*this) || _subscribed; }

void TutorialBehaviour::OnUpdate(float deltaTime) {
    _timer += deltaTime;
    if (_timer > 1.0f && _welcomePending) {
        _welcomePending = false;
        _trigger->TriggerTutorialSequence(TutorialStepId::Welcome);
    }
    if (_alliancesPending && _timer > ALLIANCES_TUTORIAL_DELAY) {
        _alliancesPending = false;
        _trigger->TriggerTutorialSequence(TutorialStepId::Alliances);
    }
}

void TutorialBehaviour::Dispose() {
    if (_subscribed) {
        _loopManager->UnsubscribeTimeDependant(*this);
    }
}

}  // namespace Quorvel::Tutorial
