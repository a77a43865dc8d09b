/*
 * Resolves each old value in two steps: a data table cell supplies the name of a preference key,
 * and the preferences store supplies the integer under that name. Two private helpers do this, one
 * for global flags and one for values per superpower, and the public queries turn the integers
 * into flags, counts or a stats record.
 */
#include "Progression/LegacyDataAccess.h"

#include "data-management/Generated/Tables.h"

namespace Quorvel::Game::Migration {

using Quor::DataManagement::Generated::Tables;
using Quorvel::Game::PersistentData::SuperpowerPlayStats;

LegacyDataAccess::LegacyDataAccess(
    std::shared_ptr<const Quor::DataManagement::IDataRepositoryReader> dataReader,
    std::shared_ptr<const Engine::IPreferencesStore> preferences)
    : dataReader_(std::move(dataReader)), preferences_(std::move(preferences)) {}

bool LegacyDataAccess::GetBoolValue(std::string_view column) const {
    const auto record = dataReader_->Read(Tables::MIGRATION_OTHERS, column);
    // A record without values names no key, so the preferences store is not asked at all.
    if (record.Values().empty()) {
        return false;
    }
    return preferences_->GetInt(record.ToString(), 0) > 0;
}

int LegacyDataAccess::GetSuperpowerValue(const std::string& superpowerName, std::string_view column) const {
    const auto record = dataReader_->Read(Tables::MIGRATIONS, superpowerName, column);
    if (record.Values().empty()) {
        return 0;
    }
    return preferences_->GetInt(record.ToString(), 0);
}

bool LegacyDataAccess::WorldPeaceAchieved() const {
    return GetBoolValue(Tables::MigrationOthers::Headers::WORLD_PEACE_KEY);
}

bool LegacyDataAccess::MailSubmitted() const {
    return GetBoolValue(Tables::MigrationOthers::Headers::MAIL_SUBMISSION_KEY);
}

// The old data holds one flag per threshold, not a number. Testing from the highest down makes the
// best one win: with both the 8 and 9 flags set the result is 9. With none set it is 0.
int LegacyDataAccess::MaxOpponentsBeaten() const {
    using Headers = Tables::MigrationOthers::Headers;
    if (GetBoolValue(Headers::WIN10_KEY)) {
        return 10;
    }
    if (GetBoolValue(Headers::WIN9_KEY)) {
        return 9;
    }
    if (GetBoolValue(Headers::WIN8_KEY)) {
        return 8;
    }
    return 0;
}

bool LegacyDataAccess::TryGetStats(const std::string& superpowerName, SuperpowerPlayStats& stats) const {
    using Headers = Tables::Migrations::Headers;
    // Clears what the caller passed in, so a false return leaves no stale counts behind.
    stats = SuperpowerPlayStats{};
    const int playCount = GetSuperpowerValue(superpowerName, Headers::PLAY_COUNT_KEY);
    // The play count decides alone: at 0 the win and hardcore keys are not read, even if they hold
    // something.
    if (playCount == 0) {
        return false;
    }
    stats.SuperpowerName = superpowerName;
    stats.PlayCount = playCount;
    stats.WinCount = GetSuperpowerValue(superpowerName, Headers::WIN_COUNT_KEY);
    stats.WonHardcore = GetSuperpowerValue(superpowerName, Headers::HARDCORE_MODE_KEY) > 0;
    return true;
}

bool LegacyDataAccess::HasConquerAchievement(const std::string& superpowerName) const {
    return GetSuperpowerValue(superpowerName, Tables::Migrations::Headers::CONQUER_KEY) > 0;
}

}  // namespace Quorvel::Game::Migration
