#pragma once

#include "reactive/IDisposable.h"
#include "reactive/Observable.h"

namespace Quorvel::Ads {

// One ad asked for: whether it is ready (subscribers hear the current value at once) and
// showing it.
class IAdsRequest : public Quor::Reactive::IDisposable {
public:
    virtual Quor::Reactive::IObservable<bool>& IsReady() = 0;
    virtual void ShowAds() = 0;
};

}  // namespace Quorvel::Ads
