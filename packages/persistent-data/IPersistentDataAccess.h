#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvel::PersistentData {

// What the game uses of one persistent container. Read gives an independent copy of the
// record: change it and Write it back.
template <class TData>
class IPersistentDataAccess {
public:
    using UpdatedHandler = std::function<void(const std::string& containerId)>;

    virtual ~IPersistentDataAccess() = default;

    // Called after Write (not after WriteImmediate or Clear) with the container id.
    virtual std::uint64_t AddDataUpdated(UpdatedHandler handler) = 0;
    virtual void RemoveDataUpdated(std::uint64_t id) = 0;

    virtual TData Read() const = 0;
    // Replaces the record; the file is saved later.
    virtual void Write(const TData& newData) = 0;
    // Replaces the record and saves the file before returning.
    virtual void WriteImmediate(const TData& newData) = 0;
    // Clears the record; the file is deleted later.
    virtual void Clear() = 0;
};

}  // namespace Quorvel::PersistentData
