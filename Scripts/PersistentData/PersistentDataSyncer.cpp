#include "PersistentData/PersistentDataSyncer.h"

#include <set>
#include <stdexcept>

#include "async-loading/ResultExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game::PersistentData {

using AsyncLoading::Status;
using AsyncLoading::ResultExtensions::HandleError;
using Quorvel::PersistentData::IO::BytesResult;
using Utilities::Logging::QuorLog;

namespace {

// Logs the message and then the failure's full text, as two error entries.
void LogFailure(const std::string& message, std::exception_ptr failure) {
    HandleError(AsyncLoading::Result(std::move(failure)), message);
}

}  // namespace

class PersistentDataSyncer::Core : public std::enable_shared_from_this<Core> {
public:
    Core(std::vector<std::shared_ptr<PersistentDataManager>> managers, std::shared_ptr<IPersistentDataIO> io,
         std::shared_ptr<const IPersistentDataConverter> converter, std::shared_ptr<IExecutor> executor)
        : _dataManagers(std::move(managers)),
          _io(std::move(io)),
          _converter(std::move(converter)),
          _executor(std::move(executor)) {}

    void Register() {
        std::set<std::string> ids;
        for (const auto& manager : _dataManagers) {
            const std::string& id = manager->ContainerId();
            if (!ids.insert(id).second) {
                throw std::invalid_argument("Duplicated container ids: " + id + "!");
            }
        }
        std::weak_ptr<Core> weak = weak_from_this();
        for (const auto& manager : _dataManagers) {
            PersistentDataManager* m = manager.get();
            _handlers.push_back(Handlers{
                manager,
                m->DataModified.Add([weak, m](const std::string&) {
                    if (auto self = weak.lock()) {
                        self->OnDataModified(*m);
                    }
                }),
                m->PriorityDataModified.Add([weak, m](const std::string&) {
                    if (auto self = weak.lock()) {
                        self->OnPriorityDataModified(*m);
                    }
                }),
                m->DataRemovalRequested.Add([weak, m](const std::string&) {
                    if (auto self = weak.lock()) {
                        self->OnDataRemovalRequested(*m);
                    }
                }),
            });
        }
    }

    void Unregister() {
        for (const auto& h : _handlers) {
            h.manager->DataModified.Remove(h.modified);
            h.manager->PriorityDataModified.Remove(h.priority);
            h.manager->DataRemovalRequested.Remove(h.removal);
        }
        _handlers.clear();
    }

    AsyncLoading::AsyncOperation<Result> InitializeAsync() {
        AsyncLoading::AsyncOperationSource<Result> source;
        SetSynchronizing(true);
        // The reads may start on any thread, so the load does not wait for a main-thread drain.
        _slot.Acquire(Weakly([source](Core& core) { core.RunLoad(source); }));
        return source.Operation();
    }

    void OnDataModified(PersistentDataManager& manager) {
        Request(manager, _waitingForSaving, _waitingForRemoval, &Core::RunSave);
    }

    void OnDataRemovalRequested(PersistentDataManager& manager) {
        Request(manager, _waitingForRemoval, _waitingForSaving, &Core::RunRemoval);
    }

    void OnPriorityDataModified(PersistentDataManager& manager) {
        const std::string& id = manager.ContainerId();
        {
            // The file written now is newer than any removal still waiting for the slot.
            std::lock_guard lock(_mutex);
            _waitingForRemoval.erase(id);
        }
        std::vector<std::uint8_t> bytes;
        try {
            bytes = _converter->ConvertToBytes(*manager.CopyData());
        } catch (...) {
            LogFailure("Failed to write data to " + id + " container", std::current_exception());
            return;
        }
        HandleError(_io->WriteDataAsync(id, std::move(bytes)).get(), "Failed to write data to " + id + " container");
    }

    Quor::Reactive::ReactiveProperty<float> _progress{0.0f};
    Quor::Reactive::ReactiveProperty<bool> _isSynchronizing{false};

private:
    struct Handlers {
        std::shared_ptr<PersistentDataManager> manager;
        std::uint64_t modified;
        std::uint64_t priority;
        std::uint64_t removal;
    };

    // Queued work holds the core weakly: a syncer that is gone drops what was still to do,
    // and nothing queued keeps it alive in a cycle.
    template <class F>
    std::function<void()> Weakly(F work) {
        return [weak = weak_from_this(), work = std::move(work)] {
            if (auto self = weak.lock()) {
                work(*self);
            }
        };
    }

    void SetSynchronizing(bool value) {
        _executor->RunOnMainThread(Weakly([value](Core& core) { core._isSynchronizing.SetValue(value); }));
    }

    // Sets the flag, then runs `onMainThread` on the main thread once the slot is ours.
    void EnterScope(std::function<void(Core&)> onMainThread) {
        SetSynchronizing(true);
        _slot.Acquire(Weakly([onMainThread = std::move(onMainThread)](Core& core) {
            core._executor->RunOnMainThread(core.Weakly(onMainThread));
        }));
    }

    void LeaveScope() {
        SetSynchronizing(false);
        _slot.Release();
    }

    using Waiting = std::unordered_map<std::string, std::uint64_t>;

    // Queues a save or a removal for the slot. One that is already waiting takes this
    // request too, since it has not looked at the record yet; a waiting request of the
    // other kind is superseded, so the newer request decides what ends on disk.
    void Request(PersistentDataManager& manager, Waiting& same, Waiting& other,
                 void (Core::*run)(PersistentDataManager&, std::uint64_t)) {
        const std::string& id = manager.ContainerId();
        std::uint64_t token = 0;
        {
            std::lock_guard lock(_mutex);
            other.erase(id);
            if (same.contains(id)) {
                return;
            }
            token = ++_sequence;
            same[id] = token;
        }
        EnterScope([&manager, token, run](Core& core) { (core.*run)(manager, token); });
    }

    // True when the request with this token still stands; it then stops waiting.
    bool TakeWaiting(Waiting& waiting, const std::string& id, std::uint64_t token) {
        std::lock_guard lock(_mutex);
        auto it = waiting.find(id);
        if (it == waiting.end() || it->second != token) {
            return false;
        }
        waiting.erase(it);
        return true;
    }

    // Waits for the file operation on a worker, then continues on the main thread.
    void Await(std::future<Result> operation, std::function<void(Core&, const Result&)> continuation) {
        auto shared = std::make_shared<std::future<Result>>(std::move(operation));
        _executor->RunOnWorker([weak = weak_from_this(), shared, continuation] {
            Result result = shared->get();
            if (auto self = weak.lock()) {
                self->_executor->RunOnMainThread(
                    self->Weakly([result, continuation](Core& core) { continuation(core, result); }));
            }
        });
    }

    void RunSave(PersistentDataManager& manager, std::uint64_t token) {
        const std::string& id = manager.ContainerId();
        if (!TakeWaiting(_waitingForSaving, id, token)) {
            LeaveScope();
            return;
        }
        std::vector<std::uint8_t> bytes;
        try {
            bytes = _converter->ConvertToBytes(*manager.CopyData());
        } catch (...) {
            LogFailure("Failed to write data to " + id + " container", std::current_exception());
            LeaveScope();
            return;
        }
        Await(_io->WriteDataAsync(id, std::move(bytes)), [id](Core& core, const Result& result) {
            HandleError(result, "Failed to write data to " + id + " container");
            core.LeaveScope();
        });
    }

    void RunRemoval(PersistentDataManager& manager, std::uint64_t token) {
        const std::string& id = manager.ContainerId();
        if (!TakeWaiting(_waitingForRemoval, id, token)) {
            LeaveScope();
            return;
        }
        Await(_io->RemoveDataAsync(id), [id](Core& core, const Result& result) {
            HandleError(result, "Failed to remove data in container " + id);
            core.LeaveScope();
        });
    }

    void RunLoad(const AsyncLoading::AsyncOperationSource<Result>& source) {
        auto reads = std::make_shared<std::vector<std::future<BytesResult>>>();
        for (const auto& manager : _dataManagers) {
            reads->push_back(_io->ReadDataAsync(manager->ContainerId()));
        }
        _executor->RunOnWorker([weak = weak_from_this(), reads, source] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            for (std::size_t i = 0; i < reads->size(); ++i) {
                self->LoadContainer(*self->_dataManagers[i], (*reads)[i].get());
            }
            self->_executor->RunOnMainThread(self->Weakly([source](Core& core) {
                core._progress.SetValue(1.0f);
                auto completion = source;
                completion.SetResult(Result::CreateOk());
            }));
            self->LeaveScope();
        });
    }

    void LoadContainer(PersistentDataManager& manager, const BytesResult& read) {
        const std::string& id = manager.ContainerId();
        const std::string failed =
            "Error occured while loading data from " + id + " container. Will try to initialize it with empty data";
        std::unique_ptr<Quorvel::PersistentData::IPersistentData> data;
        switch (read.Status()) {
            case Status::Error:
                HandleError(read, failed);
                SetAside(id);
                break;
            case Status::NotFound:
                QuorLog::Info("Data for " + id + " container was not found. Initializing it empty");
                break;
            case Status::Ok:
                try {
                    data = _converter->ConvertFromBytes(read.Value(), manager.DataType());
                } catch (...) {
                    LogFailure(failed, std::current_exception());
                    SetAside(id);
                }
                break;
        }
        manager.SetData(data.get());
    }

    // Keeps an unreadable file away from the next save, which would otherwise replace it.
    void SetAside(const std::string& id) {
        Result result = _io->SetAsideData(id);
        if (result.Status() == Status::Ok) {
            QuorLog::Error("The unreadable data of the " + id + " container was set aside and kept for recovery");
        }
        HandleError(result, "Failed to set aside the unreadable data of the " + id + " container");
    }

    std::vector<std::shared_ptr<PersistentDataManager>> _dataManagers;
    std::shared_ptr<IPersistentDataIO> _io;
    std::shared_ptr<const IPersistentDataConverter> _converter;
    std::shared_ptr<IExecutor> _executor;
    Quorvel::PersistentData::Threading::AsyncSlot _slot;
    std::mutex _mutex;
    Waiting _waitingForSaving;
    Waiting _waitingForRemoval;
    std::uint64_t _sequence = 0;
    std::vector<Handlers> _handlers;
};

PersistentDataSyncer::PersistentDataSyncer(std::vector<std::shared_ptr<PersistentDataManager>> dataManagers,
                                           std::shared_ptr<IPersistentDataIO> io,
                                           std::shared_ptr<const IPersistentDataConverter> converter,
                                           std::shared_ptr<IExecutor> executor)
    : _core(std::make_shared<Core>(std::move(dataManagers), std::move(io), std::move(converter), std::move(executor))) {
    _core->Register();
}

PersistentDataSyncer::~PersistentDataSyncer() { _core->Unregister(); }

Quor::Reactive::IObservable<float>& PersistentDataSyncer::Progress() { return _core->_progress; }

float PersistentDataSyncer::ProgressValue() const { return _core->_progress.Value(); }

AsyncLoading::AsyncOperation<AsyncLoading::Result> PersistentDataSyncer::InitializeAsync() {
    return _core->InitializeAsync();
}

Quor::Reactive::IObservable<bool>& PersistentDataSyncer::ObserveIsSynchronizing() { return _core->_isSynchronizing; }

void PersistentDataSyncer::Dispose() { _core->Unregister(); }

}  // namespace Quorvel::Game::PersistentData
