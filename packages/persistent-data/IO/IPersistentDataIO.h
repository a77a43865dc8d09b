#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "persistent-data/IO/IOResult.h"

namespace Quorvel::PersistentData::IO {

// Byte storage of the containers, one blob per container id. Never throws: failures come
// back as Error results, a missing blob as NotFound.
class IPersistentDataIO {
public:
    virtual ~IPersistentDataIO() = default;
    virtual std::future<IOReadResult> ReadDataAsync(const std::string& containerId) = 0;
    virtual std::future<IOResult> WriteDataAsync(const std::string& containerId, std::vector<std::uint8_t> buffer) = 0;
    virtual std::future<IOResult> RemoveDataAsync(const std::string& containerId) = 0;
    // Keeps a blob that could not be read out of the way of the next save, so it can
    // still be recovered; NotFound when there is none.
    virtual IOResult SetAsideData(const std::string& containerId) = 0;
};

}  // namespace Quorvel::PersistentData::IO
