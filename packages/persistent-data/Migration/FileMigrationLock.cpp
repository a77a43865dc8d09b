#include "persistent-data/Migration/FileMigrationLock.h"

#include <string_view>

#include "engine/Storage/FileSystem.h"

namespace Quorvel::PersistentData::Migration {

FileMigrationLock::FileMigrationLock(std::filesystem::path fileName) : _fileName(std::move(fileName)) {}

bool FileMigrationLock::IsMigrationNeeded() const { return !Engine::FileSystem::Exists(_fileName); }

void FileMigrationLock::CompleteMigration() { Engine::FileSystem::WriteFileAtomically(_fileName, std::string_view()); }

}  // namespace Quorvel::PersistentData::Migration
