/*
 * Registers the achievement services in the container as single instances, with factories that
 * resolve what each one needs. A progression write reaches the managers bound here, which ask one
 * shared checker what is earned; the checker in turn holds the same UnlocksInfo that
 * UnlocksManager fills. Creation order matters as well as binding order, because a manager starts
 * following the progression in its constructor.
 */
#include "Achievements/AchievementsInstaller.h"

#include "Achievements/AchievementDatabase.h"
#include "Achievements/AchievementsManagers.h"
#include "Data/MailUnlockables.h"
#include "di/Container.h"

namespace Quorvel::Achievements {

using Quor::DI::Container;
using ProgressionAccess = UnlocksInfo::ProgressionAccess;

void AchievementsInstaller::InstallBindings(Container& container) {
    // A database handed to the installer wins; a null one is replaced by a default
    // AchievementDatabase.
    container.Bind<IAchievementsDatabase>().FromInstance(database_ ? database_
                                                                   : std::make_shared<AchievementDatabase>());
    container.Bind<Superweapons::SuperweaponsBindingsRepository>().FromInstance(
        std::make_shared<Superweapons::SuperweaponsBindingsRepository>(bindings_));
    // An IMailUnlockables bound earlier is kept, so another implementation has to be bound before
    // this installer runs.
    if (!container.HasBinding<Data::IMailUnlockables>()) {
        container.Bind<Data::MailUnlockables>().As<Data::IMailUnlockables>().AsSingle([](Container& c) {
            return std::make_shared<Data::MailUnlockables>(
                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
        });
    }
    // One instance serves under both types: UnlocksManager writes to it as UnlocksInfo, and
    // readers that resolve IUnlocksMonitor see those unlocks.
    container.Bind<UnlocksInfo>().As<IUnlocksMonitor>().AsSingle([](Container& c) {
        return std::make_shared<UnlocksInfo>(*c.Resolve<Quor::DataManagement::IDataRepositoryReader>(),
                                             c.Resolve<ProgressionAccess>(),
                                             c.Resolve<Data::IMailUnlockables>());
    });
    container.Bind<AchievementUnlockChecker>().AsSingle([](Container& c) {
        return std::make_shared<AchievementUnlockChecker>(
            c.Resolve<IAchievementsDatabase>(), c.Resolve<Superpowers::ISuperpowersReader>(),
            c.Resolve<Superweapons::ISuperweaponsProvider>(), c.Resolve<UnlocksInfo>());
    });
    // ILateInitializable gives this instance its first Refresh, and IDisposable lets its
    // subscription be ended before destruction. Without the first, the lists would stay empty
    // until a progression write.
    container.BindInterfaces<AchievementsListProvider>()
        .As<IAchievementsListProvider>()
        .As<AsyncLoading::ILateInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // The unlocks manager is made first, so at every write it updates the unlocks before
            // the lists read them ("Unlock every superweapon" counts the superweapon just earned).
            c.Resolve<UnlocksManager>();
            return std::make_shared<AchievementsListProvider>(c.Resolve<IAchievementsDatabase>(),
                                                              c.Resolve<ProgressionAccess>(),
                                                              c.Resolve<AchievementUnlockChecker>());
        });
    container.BindInterfaces<SuperpowerAchievementsProvider>()
        .As<ISuperpowerAchievementsProvider>()
        .As<AsyncLoading::ILateInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<SuperpowerAchievementsProvider>(
                c.Resolve<IAchievementsDatabase>(), c.Resolve<ProgressionAccess>(),
                c.Resolve<AchievementUnlockChecker>(), c.Resolve<Superpowers::ISuperpowersReader>());
        });
    // Bound under its own type too, since the list provider's factory above resolves
    // UnlocksManager directly.
    container.Bind<UnlocksManager>()
        .As<AsyncLoading::ILateInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<UnlocksManager>(
                c.Resolve<IAchievementsDatabase>(), c.Resolve<ProgressionAccess>(),
                c.Resolve<AchievementUnlockChecker>(), c.Resolve<UnlocksInfo>(),
                c.Resolve<Superweapons::SuperweaponsBindingsRepository>(),
                c.Resolve<Superpowers::ISuperpowersReader>());
        });
    // No store platform is bound in this build: the list is empty.
    container.Bind<PlatformAchievementsManager>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // Without ILateInitializable, Initialize is not run at start-up. No factory here
            // resolves this manager, so NonLazy is what gets it made and thereby subscribed to the
            // progression.
            return std::make_shared<PlatformAchievementsManager>(
                c.Resolve<IAchievementsDatabase>(), c.Resolve<ProgressionAccess>(),
                c.Resolve<AchievementUnlockChecker>(), c.ResolveAll<Platform::IPlatformAchievements>());
        })
        .NonLazy();
}

}  // namespace Quorvel::Achievements
