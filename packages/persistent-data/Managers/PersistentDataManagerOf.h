/*
 * Holds one container's typed record between the game, which reads and replaces copies of it, and
 * the saving side, which passes it as an IPersistentData. Writes replace the record before raising
 * an event, so a handler that calls CopyData gets the new value. No lock guards the record here,
 * so callers must not use it from several threads at once.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "persistent-data/IPersistentDataAccess.h"
#include "persistent-data/Managers/PersistentDataManager.h"

namespace Quorvel::PersistentData::Managers {

// The manager of a container whose record is TData (a PersistentRecord<TData>).
template <class TData>
class PersistentDataManagerOf : public PersistentDataManager, public IPersistentDataAccess<TData> {
public:
    using typename IPersistentDataAccess<TData>::UpdatedHandler;

    const Converters::TypeInfo& DataType() const override { return Converters::TypeOf<TData>(); }

    void SetData(const IPersistentData* data) override {
        if (data == nullptr) {
            ConcreteData = CreateEmpty();
            return;
        }
        const auto* typed = dynamic_cast<const TData*>(data);
        // Checked before the assignment, so a wrong type leaves the current record as it was.
        if (typed == nullptr) {
            throw std::invalid_argument("Record of the wrong type for container " + ContainerId());
        }
        ConcreteData = *typed;
    }

    std::unique_ptr<IPersistentData> CopyData() const override {
        return std::make_unique<TData>(ConcreteData);
    }

    std::uint64_t AddDataUpdated(UpdatedHandler handler) override {
        return DataModified.Add(std::move(handler));
    }
    void RemoveDataUpdated(std::uint64_t id) override { DataModified.Remove(id); }

    TData Read() const override { return ConcreteData; }
    void Write(const TData& newData) override {
        ConcreteData = newData;
        NotifyDataModified();
    }
    void WriteImmediate(const TData& newData) override {
        ConcreteData = newData;
        NotifyPriorityDataModified();
    }
    // The record is reset before the removal event is raised, so handlers already find it cleared.
    void Clear() override { RequestDataRemoval(); }

    // The record of a container that has no file yet.
    virtual TData CreateEmpty() const = 0;

    // Value-initialised until SetData is called; CreateEmpty belongs to the derived class and
    // cannot run during this base's construction.
    TData ConcreteData{};
};

}  // namespace Quorvel::PersistentData::Managers
