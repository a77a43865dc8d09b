#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "async-loading/Result.h"

namespace Quorvel::PersistentData::IO {

using Result = AsyncLoading::Result;
using BytesResult = AsyncLoading::ResultOf<std::vector<std::uint8_t>>;

// Byte storage of the containers, one blob per container id. Never throws: failures come
// back as Error results, a missing blob as NotFound.
class IPersistentDataIO {
public:
    virtual ~IPersistentDataIO() = default;
    virtual std::future<BytesResult> ReadDataAsync(const std::string& containerId) = 0;
    virtual std::future<Result> WriteDataAsync(const std::string& containerId,
                                               std::vector<std::uint8_t> buffer) = 0;
    virtual std::future<Result> RemoveDataAsync(const std::string& containerId) = 0;
    // Keeps a blob that could not be read out of the way of the next save, so it can
    // still be recovered; NotFound when there is none.
    virtual Result SetAsideData(const std::string& containerId) = 0;
};

}  // namespace Quorvel::PersistentData::IO
