#pragma once

#include "reactive/Observable.h"

namespace Quorvel::AsyncLoading {

// A value that becomes available later; subscribers receive it when it is ready.
template <class TPromised>
class IPromise : public Quor::Reactive::IObservable<TPromised> {
public:
    virtual bool IsReady() const = 0;
    // Meaningful only once IsReady.
    virtual const TPromised& Value() const = 0;
};

}  // namespace Quorvel::AsyncLoading
