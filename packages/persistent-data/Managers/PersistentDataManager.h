#pragma once

#include <memory>
#include <string>

#include "persistent-data/Converters/TypeInfo.h"
#include "persistent-data/IPersistentData.h"
#include "reactive/ConcurrentEvent.h"

namespace Quorvel::PersistentData::Managers {

// Keeps one container's record in memory and tells the syncer what to save or delete.
class PersistentDataManager {
public:
    virtual ~PersistentDataManager() = default;

    using ContainerEvent = Quor::Reactive::ConcurrentEvent<const std::string&>;

    // Each carries the container id; handlers may be added and removed from any thread.
    ContainerEvent DataModified;
    ContainerEvent PriorityDataModified;
    ContainerEvent DataRemovalRequested;

    virtual const Converters::TypeInfo& DataType() const = 0;
    virtual const std::string& ContainerId() const = 0;
    // Replaces the record; nothing gives the record of a container without a file.
    virtual void SetData(const IPersistentData* data) = 0;
    // An independent snapshot of the record, for saving.
    virtual std::unique_ptr<IPersistentData> CopyData() const = 0;
    // Resets the record in place to its cleared state.
    virtual void ClearData() = 0;

    void NotifyDataModified() { DataModified.Raise(ContainerId()); }
    void NotifyPriorityDataModified() { PriorityDataModified.Raise(ContainerId()); }
    void RequestDataRemoval() {
        ClearData();
        DataRemovalRequested.Raise(ContainerId());
    }
};

}  // namespace Quorvel::PersistentData::Managers
