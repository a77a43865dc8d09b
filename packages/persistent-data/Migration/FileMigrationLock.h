#pragma once

#include <filesystem>

#include "persistent-data/Migration/IMigrationLock.h"

namespace Quorvel::PersistentData::Migration {

// The migration is done once an (empty) marker file exists.
class FileMigrationLock final : public IMigrationLock {
public:
    explicit FileMigrationLock(std::filesystem::path fileName);

    bool IsMigrationNeeded() const override;
    // Throws when the marker cannot be written.
    void CompleteMigration() override;

private:
    std::filesystem::path fileName_;
};

}  // namespace Quorvel::PersistentData::Migration
