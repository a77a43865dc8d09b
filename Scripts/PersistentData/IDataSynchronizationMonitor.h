#pragma once

#include "reactive/Observable.h"

namespace Quorvel::Game::PersistentData {

// Whether container files are being loaded, saved or deleted right now.
class IDataSynchronizationMonitor {
public:
    virtual ~IDataSynchronizationMonitor() = default;
    // Delivered on the main thread.
    virtual Quor::Reactive::IObservable<bool>& ObserveIsSynchronizing() = 0;
};

}  // namespace Quorvel::Game::PersistentData
