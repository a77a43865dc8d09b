#pragma once

#include "time/Update/IUpdateable.h"

namespace Quor::QuorTime::Update {

// Per-frame subscription in real time (Subscribe) or game time (SubscribeTimeDependant).
class ILoopManager {
public:
    virtual ~ILoopManager() = default;
    virtual void NotifySubscribers(float deltaTime) = 0;
    // True when added; false when already subscribed there (a pending removal is cancelled).
    virtual bool Subscribe(IUpdateable& subscriber) = 0;
    virtual bool SubscribeTimeDependant(IUpdateable& subscriber) = 0;
    // Takes effect when the subscriber's priority list is next processed.
    virtual void Unsubscribe(IUpdateable& subscriber) = 0;
    virtual void UnsubscribeTimeDependant(IUpdateable& subscriber) = 0;
    // For destructors: the object leaves both sides at once and is never called again.
    virtual void Detach(IUpdateable& subscriber) = 0;
};

}  // namespace Quor::QuorTime::Update
