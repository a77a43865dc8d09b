/*
 * Registers the migration manager and its reader of old values as single instances. Their
 * factories take what they need from the container when they run, which lets the manager's factory
 * ask for ILegacyDataAccess although that is bound after it.
 */
#include "Progression/LegacyMigrationInstaller.h"

#include "PersistentData/ProgressionDataManager.h"
#include "Progression/LegacyDataAccess.h"
#include "Progression/LegacyMigrationManager.h"
#include "di/Container.h"
#include "persistent-data/IO/PersistentDataHelper.h"

namespace Quorvel::Game::Migration {

using Quor::DI::Container;

void LegacyMigrationInstaller::InstallBindings(Container& container) {
    container.Bind<LegacyMigrationManager>().AsSingle([](Container& c) {
        // Used twice: as the access the manager writes through and as the source of the container
        // id. The path whose existence the manager checks therefore belongs to the same container
        // it writes.
        auto progression = c.Resolve<PersistentData::ProgressionDataManager>();
        return std::make_shared<LegacyMigrationManager>(
            c.Resolve<Quorvel::PersistentData::Migration::IMigrationLock>(), c.Resolve<ILegacyDataAccess>(),
            progression, c.Resolve<Superpowers::ISuperpowersReader>(),
            c.Resolve<Quorvel::PersistentData::IO::PersistentDataHelper>()->GetLocalPathForContainer(
                progression->ContainerId()));
    });
    container.Bind<LegacyDataAccess>().As<ILegacyDataAccess>().AsSingle([](Container& c) {
        return std::make_shared<LegacyDataAccess>(c.Resolve<Quor::DataManagement::IDataRepositoryReader>(),
                                                  c.Resolve<Engine::IPreferencesStore>());
    });
}

}  // namespace Quorvel::Game::Migration
