/*
 * Records a finished migration by the mere existence of a file, whose content is not looked at, so
 * deleting it makes the migration due again.
 */
#include "persistent-data/Migration/FileMigrationLock.h"

#include <string_view>

#include "engine/Storage/FileSystem.h"

namespace Quorvel::PersistentData::Migration {

FileMigrationLock::FileMigrationLock(std::filesystem::path fileName) : fileName_(std::move(fileName)) {}

bool FileMigrationLock::IsMigrationNeeded() const {
    return !Engine::FileSystem::Exists(fileName_);
}

void FileMigrationLock::CompleteMigration() {
    Engine::FileSystem::WriteFileAtomically(fileName_, std::string_view());
}

}  // namespace Quorvel::PersistentData::Migration
