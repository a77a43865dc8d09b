/*
 * Drives two containers of subscribers from one call: real time first, then scaled game time.
 * Subscribing and unsubscribing each find the list by the priority read at that moment, so it must
 * not change in between.
 */
#include "time/Update/BaseLoopManager.h"

namespace Quor::QuorTime::Update {

void BaseLoopManager::NotifySubscribers(float deltaTime) {
    eventContainer_.Process(deltaTime);
    // Read after the real-time side has run, so a scale or pause changed there already counts in
    // this pass.
    const float timeScale = timeManager_->TimeScale();
    // The negated test also stops on a NaN scale.
    if (isPaused_ || !(timeScale > 0.0f)) {
        return;
    }
    timeDependantEventContainer_.Process(timeScale * deltaTime);
}

bool BaseLoopManager::Subscribe(IUpdateable& subscriber) {
    return eventContainer_.GetListWithPriority(subscriber.UpdatePriority()).Subscribe(subscriber);
}

bool BaseLoopManager::SubscribeTimeDependant(IUpdateable& subscriber) {
    return timeDependantEventContainer_.GetListWithPriority(subscriber.UpdatePriority())
        .Subscribe(subscriber);
}

void BaseLoopManager::Unsubscribe(IUpdateable& subscriber) {
    eventContainer_.GetListWithPriority(subscriber.UpdatePriority()).Unsubscribe(subscriber);
}

void BaseLoopManager::UnsubscribeTimeDependant(IUpdateable& subscriber) {
    timeDependantEventContainer_.GetListWithPriority(subscriber.UpdatePriority()).Unsubscribe(subscriber);
}

// Searches by address, so a changed priority doesn't matter.
void BaseLoopManager::Detach(IUpdateable& subscriber) {
    eventContainer_.Detach(subscriber);
    timeDependantEventContainer_.Detach(subscriber);
}

}  // namespace Quor::QuorTime::Update
