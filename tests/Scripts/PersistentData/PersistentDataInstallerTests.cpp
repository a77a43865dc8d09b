/*
 * Installs the persistent data bindings into a root container over a temporary folder and takes
 * them through loading, an immediate save and the migration lock, using real files. The installer
 * is given a poster that puts jobs in a MainQueue, and they run on the test's thread only while
 * RunUntil is pumping. The progression file is written before loading starts, so the test proves
 * that the bound objects share one folder and one set of records.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "PersistentData/PersistentDataInstaller.h"
#include "PersistentData/PersistentDataSyncer.h"
#include "PersistentData/PersistentGameSave.h"
#include "PersistentData/ProgressionDataManager.h"
#include "TemporaryFolder.h"
#include "di/Container.h"
#include "engine/Storage/FileSystem.h"
#include "persistent-data/Migration/IMigrationLock.h"

namespace {

using namespace Quorvel::Game::PersistentData;
using Quorvel::PersistentData::IPersistentDataAccess;

// Main-thread jobs, drained by the test until the work it waits for is done.
struct MainQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    // The mutex lets another thread post while the test's thread is draining.
    void Post(std::function<void()> job) {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    void RunUntil(const std::function<bool()>& done) {
        // The spin limit turns a load that never finishes into a failed assertion in the caller
        // rather than a hang. Since done is checked before each job, jobs may still be queued on
        // return.
        for (int spins = 0; !done() && spins < 100000; ++spins) {
            std::function<void()> job;
            {
                std::lock_guard lock(mutex);
                if (!jobs.empty()) {
                    job = std::move(jobs.front());
                    jobs.pop_front();
                }
            }
            // Runs outside the lock, because a job that posts again would otherwise block on the
            // mutex its own thread holds.
            if (job) {
                job();
            } else {
                std::this_thread::yield();
            }
        }
    }
};

TEST(PersistentDataInstaller, BindsAWorkingStoreOverTheFolder) {
    Quorvel::Testing::TemporaryFolder folder;
    auto queue = std::make_shared<MainQueue>();
    Quorvel::Engine::FileSystem::WriteFileAtomically(folder / "Progression.qv",
                                                     std::string_view("{\"GamesPlayed\":\"4\"}"));
    auto root = Quor::DI::Container::CreateRoot("Bootstrap");
    // The lambdas hold the queue by shared pointer, so a late job still has a live queue to go to.
    root->Install(PersistentDataInstaller(folder.Path(), [queue](Quor::DI::Container&) {
        return [queue](std::function<void()> job) { queue->Post(std::move(job)); };
    }));
    root->Start();

    auto managers = root->ResolveAll<Quorvel::PersistentData::Managers::PersistentDataManager>();
    ASSERT_EQ(managers.size(), 3u);
    EXPECT_EQ(managers[0]->ContainerId(), "Progression");
    EXPECT_EQ(managers[1]->ContainerId(), "GameSave");
    EXPECT_EQ(managers[2]->ContainerId(), "TutorialProgress");

    auto loaded = root->Resolve<Quorvel::AsyncLoading::IAsyncInitializable>()->InitializeAsync();
    queue->RunUntil([&] { return loaded.IsDone(); });
    ASSERT_TRUE(loaded.IsDone());
    // The file holds the text "4", which comes back as the number 4.
    EXPECT_EQ(root->Resolve<IPersistentDataAccess<PersistentProgressionData>>()->Read().GamesPlayed, 4);

    root->Resolve<IPersistentDataAccess<PersistentGameSave>>()->WriteImmediate(PersistentGameSave("QUJD"));
    EXPECT_TRUE(Quorvel::Engine::FileSystem::Exists(folder / "GameSave.qv"));

    auto lock = root->Resolve<Quorvel::PersistentData::Migration::IMigrationLock>();
    // Migration counts as needed until the marker file exists, and CompleteMigration creates it.
    EXPECT_TRUE(lock->IsMigrationNeeded());
    lock->CompleteMigration();
    EXPECT_TRUE(Quorvel::Engine::FileSystem::Exists(folder / ".legacyMigrationLock"));
    root->Dispose();
}

}  // namespace
