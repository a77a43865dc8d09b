/*
 * Moves records between their managers and container files. The public class is a thin handle over
 * a shared Core, which subscribes to the managers' events. An ordinary save or removal is noted in
 * a waiting map, queues for the slot, starts on the main thread, has its file operation awaited on
 * a worker, and returns to the main thread to free the slot. The start-up load holds the same slot
 * while a worker fills the managers, whereas a priority save writes immediately on the calling
 * thread. Register must run once a shared_ptr owns the Core, because the callbacks rely on weak
 * pointers to it.
 */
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
    // Wrapping the exception in a Result sends conversion failures down the same logging path as
    // failed file operations.
    HandleError(AsyncLoading::Result(std::move(failure)), message);
}

}  // namespace

// Held by shared_ptr so that queued work can test whether it still exists. A job that has locked
// it keeps it alive until that job ends, even if the syncer is destroyed meanwhile.
class PersistentDataSyncer::Core : public std::enable_shared_from_this<Core> {
public:
    Core(std::vector<std::shared_ptr<PersistentDataManager>> managers, std::shared_ptr<IPersistentDataIO> io,
         std::shared_ptr<const IPersistentDataConverter> converter, std::shared_ptr<IExecutor> executor)
        : dataManagers_(std::move(managers)),
          io_(std::move(io)),
          converter_(std::move(converter)),
          executor_(std::move(executor)) {}

    // Cannot be part of the constructor, where weak_from_this() would still be empty and every
    // handler would do nothing. All ids are checked before the first subscription, so a throw
    // leaves no handler attached to a manager.
    void Register() {
        std::set<std::string> ids;
        for (const auto& manager : dataManagers_) {
            const std::string& id = manager->ContainerId();
            if (!ids.insert(id).second) {
                throw std::invalid_argument("Duplicated container ids: " + id + "!");
            }
        }
        std::weak_ptr<Core> weak = weak_from_this();
        for (const auto& manager : dataManagers_) {
            // A raw pointer, because the handler is stored in the manager's own event and an
            // owning one would make the manager keep itself alive. The core holds the manager, and
            // the handler uses the pointer only after locking the core.
            PersistentDataManager* m = manager.get();
            handlers_.push_back(Handlers{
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
        for (const auto& h : handlers_) {
            h.manager->DataModified.Remove(h.modified);
            h.manager->PriorityDataModified.Remove(h.priority);
            h.manager->DataRemovalRequested.Remove(h.removal);
        }
        // Emptying the list makes a second call do nothing, which matters because both Dispose and
        // the destructor come here.
        handlers_.clear();
    }

    AsyncLoading::AsyncOperation<Result> InitializeAsync() {
        AsyncLoading::AsyncOperationSource<Result> source;
        SetSynchronizing(true);
        // The reads may start on any thread, so the load does not wait for a main-thread drain.
        slot_.Acquire(Weakly([source](Core& core) { core.RunLoad(source); }));
        return source.Operation();
    }

    void OnDataModified(PersistentDataManager& manager) {
        // The two maps swap places between this handler and OnDataRemovalRequested, which is how
        // each kind of request cancels the other.
        Request(manager, waitingForSaving_, waitingForRemoval_, &Core::RunSave);
    }

    void OnDataRemovalRequested(PersistentDataManager& manager) {
        Request(manager, waitingForRemoval_, waitingForSaving_, &Core::RunRemoval);
    }

    // Writes without queuing for the slot and blocks the caller until the file operation ends. A
    // save already waiting is left alone and later writes whatever the record holds by then.
    // Failures are logged, not passed to the caller.
    void OnPriorityDataModified(PersistentDataManager& manager) {
        const std::string& id = manager.ContainerId();
        {
            // The file written now is newer than any removal still waiting for the slot.
            std::lock_guard lock(mutex_);
            // The removal's queued work still gets its turn, but TakeWaiting then finds no entry
            // and RunRemoval only frees the slot.
            waitingForRemoval_.erase(id);
        }
        std::vector<std::uint8_t> bytes;
        try {
            bytes = converter_->ConvertToBytes(*manager.CopyData());
        } catch (...) {
            LogFailure("Failed to write data to " + id + " container", std::current_exception());
            return;
        }
        HandleError(io_->WriteDataAsync(id, std::move(bytes)).get(),
                    "Failed to write data to " + id + " container");
    }

    Quor::Reactive::ReactiveProperty<float> progress_{0.0f};
    Quor::Reactive::ReactiveProperty<bool> isSynchronizing_{false};

private:
    struct Handlers {
        // The three numbers below are what each event's Add returned, and Remove needs them to
        // detach the same handler.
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
        // Goes through the executor so that observers are notified on the main thread, whichever
        // thread asked; the load calls this from a worker.
        executor_->RunOnMainThread(Weakly([value](Core& core) { core.isSynchronizing_.SetValue(value); }));
    }

    // Sets the flag, then runs `onMainThread` on the main thread once the slot is ours.
    void EnterScope(std::function<void(Core&)> onMainThread) {
        SetSynchronizing(true);
        // Two hops: the slot may be granted on whichever thread released it, and only then is the
        // work passed to the main thread, where records may be read.
        slot_.Acquire(Weakly([onMainThread = std::move(onMainThread)](Core& core) {
            core.executor_->RunOnMainThread(core.Weakly(onMainThread));
        }));
    }

    // Each path that was granted the slot must end here exactly once. A path that returned without
    // it would leave all later requests waiting.
    void LeaveScope() {
        SetSynchronizing(false);
        slot_.Release();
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
            std::lock_guard lock(mutex_);
            // Erasing the other kind under the same lock keeps an id in at most one of the two
            // maps.
            other.erase(id);
            if (same.contains(id)) {
                return;
            }
            // Tokens start at 1 and tell apart requests for the same container. Say a save gets 1,
            // a removal replaces it with 2, and a new save replaces that with 3. On their turns, 1
            // finds 3 in the map and 2 finds no entry, so both just free the slot; 3 matches and
            // writes.
            token = ++sequence_;
            same[id] = token;
        }
        // Called after the lock is released, since work that ran straight away would take the same
        // mutex in TakeWaiting. The reference to the manager stays valid because the work runs
        // only while the core, which owns the manager, is locked.
        EnterScope([&manager, token, run](Core& core) { (core.*run)(manager, token); });
    }

    // True when the request with this token still stands; it then stops waiting.
    bool TakeWaiting(Waiting& waiting, const std::string& id, std::uint64_t token) {
        std::lock_guard lock(mutex_);
        auto it = waiting.find(id);
        if (it == waiting.end() || it->second != token) {
            return false;
        }
        // Removed before the record is copied, so a change arriving during the write queues a new
        // save instead of merging into one that has already taken its data.
        waiting.erase(it);
        return true;
    }

    // Waits for the file operation on a worker, then continues on the main thread.
    void Await(std::future<Result> operation, std::function<void(Core&, const Result&)> continuation) {
        // A future can only be moved; sharing it makes the job copyable, as std::function
        // requires.
        auto shared = std::make_shared<std::future<Result>>(std::move(operation));
        executor_->RunOnWorker([weak = weak_from_this(), shared, continuation] {
            // Waits before locking the core, so a slow file operation does not keep a discarded
            // syncer alive.
            Result result = shared->get();
            if (auto self = weak.lock()) {
                self->executor_->RunOnMainThread(
                    self->Weakly([result, continuation](Core& core) { continuation(core, result); }));
            }
        });
    }

    void RunSave(PersistentDataManager& manager, std::uint64_t token) {
        const std::string& id = manager.ContainerId();
        if (!TakeWaiting(waitingForSaving_, id, token)) {
            LeaveScope();
            return;
        }
        std::vector<std::uint8_t> bytes;
        try {
            // The record is copied now, not when the save was requested, so changes merged while
            // it waited are included.
            bytes = converter_->ConvertToBytes(*manager.CopyData());
        } catch (...) {
            LogFailure("Failed to write data to " + id + " container", std::current_exception());
            // No file operation was started, so no continuation will free the slot.
            LeaveScope();
            return;
        }
        // The slot stays taken until this continuation runs, which keeps the next queued operation
        // from starting before the write has finished.
        Await(io_->WriteDataAsync(id, std::move(bytes)), [id](Core& core, const Result& result) {
            HandleError(result, "Failed to write data to " + id + " container");
            core.LeaveScope();
        });
    }

    void RunRemoval(PersistentDataManager& manager, std::uint64_t token) {
        const std::string& id = manager.ContainerId();
        if (!TakeWaiting(waitingForRemoval_, id, token)) {
            LeaveScope();
            return;
        }
        Await(io_->RemoveDataAsync(id), [id](Core& core, const Result& result) {
            HandleError(result, "Failed to remove data in container " + id);
            core.LeaveScope();
        });
    }

    // Starts all reads before waiting for the first. Results are matched to managers by position,
    // which works because dataManagers_ does not change after construction.
    void RunLoad(const AsyncLoading::AsyncOperationSource<Result>& source) {
        auto reads = std::make_shared<std::vector<std::future<BytesResult>>>();
        for (const auto& manager : dataManagers_) {
            reads->push_back(io_->ReadDataAsync(manager->ContainerId()));
        }
        executor_->RunOnWorker([weak = weak_from_this(), reads, source] {
            // Unlike in Await, the core is locked before waiting, because the loop needs its
            // managers and converter throughout.
            auto self = weak.lock();
            if (!self) {
                return;
            }
            for (std::size_t i = 0; i < reads->size(); ++i) {
                self->LoadContainer(*self->dataManagers_[i], (*reads)[i].get());
            }
            self->executor_->RunOnMainThread(self->Weakly([source](Core& core) {
                core.progress_.SetValue(1.0f);
                // The captured source is const inside this lambda, so the result is set through a
                // copy. Progress is set first, so it already reads 1 when the operation completes.
                auto completion = source;
                completion.SetResult(Result::CreateOk());
            }));
            self->LeaveScope();
        });
    }

    // Runs on the load's worker. A failed read, a missing file and unreadable content all leave
    // data null, and SetData is still called, so one bad container does not stop the others from
    // loading.
    void LoadContainer(PersistentDataManager& manager, const BytesResult& read) {
        const std::string& id = manager.ContainerId();
        const std::string failed = "Error occured while loading data from " + id +
                                   " container. Will try to initialize it with empty data";
        std::unique_ptr<Quorvel::PersistentData::IPersistentData> data;
        switch (read.Status()) {
            case Status::Error:
                HandleError(read, failed);
                SetAside(id);
                break;
            // No file exists, so there is nothing to set aside.
            case Status::NotFound:
                QuorLog::Info("Data for " + id + " container was not found. Initializing it empty");
                break;
            case Status::Ok:
                try {
                    data = converter_->ConvertFromBytes(read.Value(), manager.DataType());
                } catch (...) {
                    LogFailure(failed, std::current_exception());
                    SetAside(id);
                }
                break;
        }
        // The record is still owned here and is destroyed when this method returns.
        manager.SetData(data.get());
    }

    // Keeps an unreadable file away from the next save, which would otherwise replace it.
    void SetAside(const std::string& id) {
        // Called while the load holds the slot, so a queued save cannot start until this has
        // finished.
        Result result = io_->SetAsideData(id);
        if (result.Status() == Status::Ok) {
            QuorLog::Error("The unreadable data of the " + id +
                           " container was set aside and kept for recovery");
        }
        HandleError(result, "Failed to set aside the unreadable data of the " + id + " container");
    }

    std::vector<std::shared_ptr<PersistentDataManager>> dataManagers_;
    std::shared_ptr<IPersistentDataIO> io_;
    std::shared_ptr<const IPersistentDataConverter> converter_;
    std::shared_ptr<IExecutor> executor_;
    Quorvel::PersistentData::Threading::AsyncSlot slot_;
    // Guards both waiting maps and sequence_, which are reached from request callers as well as
    // from queued work.
    std::mutex mutex_;
    // Container id to the token of the request that currently stands for it.
    Waiting waitingForSaving_;
    Waiting waitingForRemoval_;
    std::uint64_t sequence_ = 0;
    std::vector<Handlers> handlers_;
};

PersistentDataSyncer::PersistentDataSyncer(std::vector<std::shared_ptr<PersistentDataManager>> dataManagers,
                                           std::shared_ptr<IPersistentDataIO> io,
                                           std::shared_ptr<const IPersistentDataConverter> converter,
                                           std::shared_ptr<IExecutor> executor)
    : core_(std::make_shared<Core>(std::move(dataManagers), std::move(io), std::move(converter),
                                   std::move(executor))) {
    // The Core is fully owned by core_ at this point, as Register needs. If it throws,
    // construction fails and the destructor does not run.
    core_->Register();
}

PersistentDataSyncer::~PersistentDataSyncer() {
    // Detaches the handlers first; core_ is then released, and queued work that finds it gone does
    // nothing.
    core_->Unregister();
}

Quor::Reactive::IObservable<float>& PersistentDataSyncer::Progress() {
    // The reference points into the core, so it must not be used after the syncer is gone.
    return core_->progress_;
}

float PersistentDataSyncer::ProgressValue() const {
    return core_->progress_.Value();
}

AsyncLoading::AsyncOperation<AsyncLoading::Result> PersistentDataSyncer::InitializeAsync() {
    return core_->InitializeAsync();
}

Quor::Reactive::IObservable<bool>& PersistentDataSyncer::ObserveIsSynchronizing() {
    return core_->isSynchronizing_;
}

void PersistentDataSyncer::Dispose() {
    // Leaves core_ in place, which is why work already queued can still lock it and finish.
    core_->Unregister();
}

}  // namespace Quorvel::Game::PersistentData
