#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Game::Migration {

// Binds the legacy migration beside the persistence services: LegacyMigrationManager
// (single) and LegacyDataAccess (single, under ILegacyDataAccess and its own class). Needs
// the data tables, the containers, the marker lock, the preferences store and the
// superpower catalogue.
class LegacyMigrationInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Game::Migration
