/*
 * Moves container blobs between memory and files and reports the failures of that work as results
 * instead of exceptions. Reads are posted to the worker pool and writes to the single writer
 * thread, while the existence check, removal and setting aside are done before the call returns.
 * The helper turns each id into a path and throws on an invalid one, so it is called inside the
 * try blocks. The set of ids set aside has its own mutex.
 */
#include "persistent-data/IO/LocalFileIO.h"

#include "engine/Storage/FileSystem.h"
#include "logging/QuorLog.h"

namespace Quorvel::PersistentData::IO {

namespace FileSystem = Engine::FileSystem;

namespace {

// Wraps an outcome that is already known in a completed future, so it needs no job.
template <class T>
std::future<T> Ready(T value) {
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

}  // namespace

LocalFileIO::LocalFileIO(std::shared_ptr<const PersistentDataHelper> helper, std::size_t workerThreads)
    : helper_(std::move(helper)), workers_(workerThreads) {
    // Nothing of ours writes yet: a temporary still there is what a killed save left.
    try {
        FileSystem::RemoveStaleTemporaries(helper_->LocalDataPath(),
                                           std::string(".") + PersistentDataHelper::FILE_EXTENSION);
    } catch (const std::exception& e) {
        // Logged and not passed on: leftover temporaries must not keep the storage from being
        // constructed.
        Utilities::Logging::QuorLog::Error(
            std::string("Failed to remove the temporaries of interrupted saves: ") + e.what());
    }
}

std::future<BytesResult> LocalFileIO::ReadDataAsync(const std::string& containerId) {
    std::filesystem::path path;
    try {
        path = helper_->GetLocalPathForContainer(containerId);
        if (!FileSystem::Exists(path)) {
            return Ready(BytesResult(AsyncLoading::Status::NotFound, {}));
        }
    } catch (...) {
        return Ready(BytesResult(std::current_exception()));
    }
    // Shared because a promise can only be moved, which would make the lambda move-only as well.
    auto promise = std::make_shared<std::promise<BytesResult>>();
    auto future = promise->get_future();
    workers_.Post([promise, path] {
        try {
            promise->set_value(BytesResult::CreateOk(FileSystem::ReadWholeFile(path, MaxContainerFileSize)));
        } catch (...) {
            // Without this catch the waiting side would get no BytesResult. A read that throws
            // gives an Error, even if the file vanished after the check above.
            promise->set_value(BytesResult(std::current_exception()));
        }
    });
    return future;
}

std::future<Result> LocalFileIO::WriteDataAsync(const std::string& containerId,
                                                std::vector<std::uint8_t> buffer) {
    auto promise = std::make_shared<std::promise<Result>>();
    auto future = promise->get_future();
    // The bytes are moved, not copied, and the job keeps them alive until they are written.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(buffer));
    writer_.Post([this, promise, bytes, containerId] {
        try {
            // The path is worked out inside the job, so an invalid id also comes back through the
            // future.
            FileSystem::WriteFileAtomically(helper_->GetLocalPathForContainer(containerId), *bytes);
            promise->set_value(Result::CreateOk());
        } catch (...) {
            promise->set_value(Result(std::current_exception()));
        }
    });
    return future;
}

std::future<Result> LocalFileIO::RemoveDataAsync(const std::string& containerId) {
    try {
        bool removed = FileSystem::RemoveFile(helper_->GetLocalPathForContainer(containerId));
        // Nothing to remove counts as NotFound, not as an Error.
        return Ready(removed ? Result::CreateOk() : Result(AsyncLoading::Status::NotFound));
    } catch (...) {
        return Ready(Result(std::current_exception()));
    }
}

bool LocalFileIO::WasSetAside(const std::string& containerId) const {
    std::lock_guard lock(setAsideMutex_);
    return setAside_.contains(containerId);
}

Result LocalFileIO::SetAsideData(const std::string& containerId) {
    try {
        bool moved = FileSystem::MoveAside(helper_->GetLocalPathForContainer(containerId), CorruptSuffix);
        // The id is noted only once a file has really moved, and the lock covers the set alone,
        // not the file operation.
        if (moved) {
            std::lock_guard lock(setAsideMutex_);
            setAside_.insert(containerId);
        }
        return moved ? Result::CreateOk() : Result(AsyncLoading::Status::NotFound);
    } catch (...) {
        return Result(std::current_exception());
    }
}

}  // namespace Quorvel::PersistentData::IO
