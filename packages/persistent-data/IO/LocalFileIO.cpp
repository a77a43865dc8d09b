#include "persistent-data/IO/LocalFileIO.h"

#include "engine/Storage/FileSystem.h"

namespace Quorvel::PersistentData::IO {

namespace FileSystem = Engine::FileSystem;

namespace {

template <class T>
std::future<T> Ready(T value) {
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

}  // namespace

LocalFileIO::LocalFileIO(std::shared_ptr<const PersistentDataHelper> helper, std::size_t workerThreads)
    : _helper(std::move(helper)), _workers(workerThreads) {}

std::future<IOReadResult> LocalFileIO::ReadDataAsync(const std::string& containerId) {
    std::filesystem::path path;
    try {
        path = _helper->GetLocalPathForContainer(containerId);
        if (!FileSystem::Exists(path)) {
            IOReadResult missing;
            missing.Status = IOStatus::NotFound;
            return Ready(std::move(missing));
        }
    } catch (...) {
        IOReadResult failed;
        failed.Status = IOStatus::Error;
        failed.Exception = std::current_exception();
        return Ready(std::move(failed));
    }
    auto promise = std::make_shared<std::promise<IOReadResult>>();
    auto future = promise->get_future();
    _workers.Post([promise, path] {
        IOReadResult result;
        try {
            result.Value = FileSystem::ReadWholeFile(path);
        } catch (...) {
            result.Status = IOStatus::Error;
            result.Exception = std::current_exception();
        }
        promise->set_value(std::move(result));
    });
    return future;
}

std::future<IOResult> LocalFileIO::WriteDataAsync(const std::string& containerId, std::vector<std::uint8_t> buffer) {
    auto promise = std::make_shared<std::promise<IOResult>>();
    auto future = promise->get_future();
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(buffer));
    _workers.Post([this, promise, bytes, containerId] {
        try {
            FileSystem::WriteFileAtomically(_helper->GetLocalPathForContainer(containerId), *bytes);
            promise->set_value(IOResult::CreateOk());
        } catch (...) {
            promise->set_value(IOResult::Failed(std::current_exception()));
        }
    });
    return future;
}

std::future<IOResult> LocalFileIO::RemoveDataAsync(const std::string& containerId) {
    try {
        bool removed = FileSystem::RemoveFile(_helper->GetLocalPathForContainer(containerId));
        return Ready(removed ? IOResult::CreateOk() : IOResult::NotFound());
    } catch (...) {
        return Ready(IOResult::Failed(std::current_exception()));
    }
}

IOResult LocalFileIO::SetAsideData(const std::string& containerId) {
    try {
        bool moved = FileSystem::MoveAside(_helper->GetLocalPathForContainer(containerId), CorruptSuffix);
        return moved ? IOResult::CreateOk() : IOResult::NotFound();
    } catch (...) {
        return IOResult::Failed(std::current_exception());
    }
}

}  // namespace Quorvel::PersistentData::IO
