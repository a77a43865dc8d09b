#pragma once

#include "reactive/Observable.h"

namespace Quorvel::GlobeInput {

// A continuous input the camera follows: a stream of values while resumed.
template <class T>
class IObservableInput {
public:
    virtual ~IObservableInput() = default;
    virtual Quor::Reactive::IObservable<T>& Observable() = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

}  // namespace Quorvel::GlobeInput
