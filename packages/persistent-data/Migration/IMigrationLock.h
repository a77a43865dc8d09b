#pragma once

namespace Quorvel::PersistentData::Migration {

// Whether the one-time migration of legacy progress is still to be done.
class IMigrationLock {
public:
    virtual ~IMigrationLock() = default;
    virtual bool IsMigrationNeeded() const = 0;
    virtual void CompleteMigration() = 0;
};

}  // namespace Quorvel::PersistentData::Migration
