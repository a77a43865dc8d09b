#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "PersistentData/IDataSynchronizationMonitor.h"
#include "async-loading/IAsyncInitializable.h"
#include "persistent-data/Converters/IPersistentDataConverter.h"
#include "persistent-data/IO/IPersistentDataIO.h"
#include "persistent-data/Managers/PersistentDataManager.h"
#include "persistent-data/Threading/AsyncSlot.h"
#include "persistent-data/Threading/IExecutor.h"
#include "reactive/IDisposable.h"
#include "reactive/ReactiveProperty.h"

namespace Quorvel::Game::PersistentData {

// Loads every container at start-up and then saves or deletes container files when their
// managers ask, one file operation at a time through a single slot taken in request order.
// Repeated requests of one kind merge while they wait; a later request of the other kind
// for the same container supersedes a waiting one, so the newest request decides what is
// on disk. Records are touched on the main thread only, except by the start-up load.
class PersistentDataSyncer final : public IDataSynchronizationMonitor,
                                   public AsyncLoading::IAsyncInitializable,
                                   public Quor::Reactive::IDisposable {
public:
    using PersistentDataManager = Quorvel::PersistentData::Managers::PersistentDataManager;
    using IPersistentDataIO = Quorvel::PersistentData::IO::IPersistentDataIO;
    using IPersistentDataConverter = Quorvel::PersistentData::Converters::IPersistentDataConverter;
    using IExecutor = Quorvel::PersistentData::Threading::IExecutor;
    using Result = AsyncLoading::Result;

    // Throws std::invalid_argument when two managers share a container id.
    PersistentDataSyncer(std::vector<std::shared_ptr<PersistentDataManager>> dataManagers,
                         std::shared_ptr<IPersistentDataIO> io,
                         std::shared_ptr<const IPersistentDataConverter> converter,
                         std::shared_ptr<IExecutor> executor);
    ~PersistentDataSyncer() override;
    PersistentDataSyncer(const PersistentDataSyncer&) = delete;
    PersistentDataSyncer& operator=(const PersistentDataSyncer&) = delete;

    // 0 until the start-up load has set every container, then 1. Main thread.
    Quor::Reactive::IObservable<float>& Progress() override;
    float ProgressValue() const;
    // The start-up load. Its failures are logged and leave the container empty; the
    // result is always Ok. Completes on the main thread.
    AsyncLoading::AsyncOperation<Result> InitializeAsync() override;

    Quor::Reactive::IObservable<bool>& ObserveIsSynchronizing() override;

    // Stops listening to the managers; operations already requested still run.
    void Dispose() override;

private:
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace Quorvel::Game::PersistentData
