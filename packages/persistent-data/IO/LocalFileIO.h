#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "persistent-data/IO/IPersistentDataIO.h"
#include "persistent-data/IO/PersistentDataHelper.h"
#include "persistent-data/Threading/WorkerPool.h"

namespace Quorvel::PersistentData::IO {

// Container blobs as files of the persistent data folder. Reads run on a worker pool of
// its own, writes on one writer thread in the order they were asked for (so of two writes
// of one file, the later request is what stays, deferred or immediate); existence checks
// and deletions on the calling thread. Every write replaces the file atomically; the
// temporaries of writes that a killed process left behind are removed on construction.
class LocalFileIO final : public IPersistentDataIO {
public:
    static constexpr const char* CorruptSuffix = ".corrupt";
    // Far above any real record (a saved match is a few hundred KiB): a larger file is
    // refused unread, so a damaged or planted one cannot take the memory of the game.
    static constexpr std::uintmax_t MaxContainerFileSize = 8u * 1024u * 1024u;

    // One thread per game container by default, so the start-up reads run side by side.
    explicit LocalFileIO(std::shared_ptr<const PersistentDataHelper> helper, std::size_t workerThreads = 3);

    std::future<BytesResult> ReadDataAsync(const std::string& containerId) override;
    std::future<Result> WriteDataAsync(const std::string& containerId,
                                       std::vector<std::uint8_t> buffer) override;
    std::future<Result> RemoveDataAsync(const std::string& containerId) override;
    Result SetAsideData(const std::string& containerId) override;
    // Whether this run has set that container's file aside (any thread).
    bool WasSetAside(const std::string& containerId) const;

private:
    mutable std::mutex setAsideMutex_;
    std::set<std::string> setAside_;
    std::shared_ptr<const PersistentDataHelper> helper_;
    // Last members: destroyed first, so queued jobs finish while the rest still exists.
    Threading::WorkerPool workers_;
    Threading::WorkerPool writer_{1};
};

}  // namespace Quorvel::PersistentData::IO
