#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Progression/ILegacyDataAccess.h"
#include "data-management/IDataRepositoryReader.h"
#include "engine/Storage/IPreferencesStore.h"

namespace Quorvel::Game::Migration {

// Reads the old preference values: the key names come from the data tables
// "MigrationOthers" (global flags) and "Migrations" (one row per superpower, by name);
// the values are integers in the preferences store. Missing keys read as 0.
class LegacyDataAccess final : public ILegacyDataAccess {
public:
    LegacyDataAccess(std::shared_ptr<const Quor::DataManagement::IDataRepositoryReader> dataReader,
                     std::shared_ptr<const Engine::IPreferencesStore> preferences);

    bool WorldPeaceAchieved() const override;
    int MaxOpponentsBeaten() const override;
    bool MailSubmitted() const override;
    bool TryGetStats(const std::string& superpowerName,
                     Quorvel::Game::PersistentData::SuperpowerPlayStats& stats) const override;
    bool HasConquerAchievement(const std::string& superpowerName) const override;

private:
    bool GetBoolValue(std::string_view column) const;
    int GetSuperpowerValue(const std::string& superpowerName, std::string_view column) const;

    std::shared_ptr<const Quor::DataManagement::IDataRepositoryReader> dataReader_;
    std::shared_ptr<const Engine::IPreferencesStore> preferences_;
};

}  // namespace Quorvel::Game::Migration
