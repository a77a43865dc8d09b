/*
 * Tests how asset handles share, count and release loads. A storage hands out handles for a
 * reference, the loader keeps one operation per key, and the catalogue does the loading as the
 * frame loop is stepped by hand. The tests therefore control exactly when a load completes or a
 * delayed release fires, and read the outcome from the counters of the storage, loader and
 * catalogue and from the captured log. The last test covers the reference comparer on its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "ConsoleCapture.h"
#include "addressable-handles/AddressableLoader.h"
#include "addressable-handles/AssetReferenceComparer.h"
#include "addressable-handles/RefCountAddressableStorage.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Frame/FrameLoop.h"
#include "logging/Platform/EngineConsole.h"

namespace {

using namespace Quor::AddressableHandles;
using Quorvel::Engine::AssetReference;
using Quorvel::Utilities::Logging::LogSeverity;

struct Template {
    std::string name;
};

// The catalogue is built on the frame loop and the loader on the catalogue, so the members must
// stay in this order. The storages share the same frame loop, so one Step drives both loads and
// releases.
struct Assets : ::testing::Test {
    Quorvel::Testing::ConsoleCapture console;
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    std::shared_ptr<Quorvel::Engine::AssetCatalogue> catalogue =
        std::make_shared<Quorvel::Engine::AssetCatalogue>(frames);
    std::shared_ptr<AddressableLoader> loader;
    Quorvel::Testing::CapturingLog log;
    const AssetReference rocket{"rocket-guid", ""};

    Assets() {
        catalogue->Register<Template>("rocket-guid",
                                      [] { return std::make_shared<Template>(Template{"rocket"}); });
        loader = std::make_shared<AddressableLoader>(catalogue);
    }

    // Each test makes its own storage, as the release delay in seconds differs between them.
    std::unique_ptr<RefCountAddressableStorage<Template>> Storage(float delay = 0.0f) {
        return std::make_unique<RefCountAddressableStorage<Template>>(loader, frames, delay);
    }
    void Step(int count = 1, float dt = 0.02f) { frames->StepFrames(count, dt); }
};

// Collects what a handle delivers.
struct Received {
    std::vector<std::shared_ptr<Template>> assets;
    // The callback holds a pointer to this object, so a Received must be declared before its
    // subscription and thus outlive it.
    Quor::Reactive::Subscription Watch(IAssetHandle<Template>& handle) {
        return handle.Subscribe([this](const std::shared_ptr<Template>& a) { assets.push_back(a); });
    }
};

TEST_F(Assets, HandlesOfOneReferenceShareOneLoadStartedOnceTheCatalogueIsReady) {
    auto storage = Storage();
    std::shared_ptr<IAssetHandle<Template>> first, second;
    ASSERT_TRUE(storage->TryGetAsset(rocket, first));
    ASSERT_TRUE(storage->TryGetAsset(rocket, second));
    Received a, b;
    auto sa = a.Watch(*first);
    auto sb = b.Watch(*second);
    EXPECT_EQ(catalogue->LoadsStarted(), 0u);  // the catalogue is still initializing
    Step(3);
    // Two handles, one load: the second request joined the first, and both received the very same
    // object.
    EXPECT_EQ(catalogue->LoadsStarted(), 1u);
    ASSERT_EQ(a.assets.size(), 1u);
    ASSERT_EQ(b.assets.size(), 1u);
    EXPECT_EQ(a.assets[0], b.assets[0]);
    EXPECT_EQ(a.assets[0]->name, "rocket");
    EXPECT_EQ(storage->HolderCount(rocket), 2u);
}

TEST_F(Assets, TheLastHolderSchedulesTheReleaseAndANewRequestCancelsIt) {
    // Two frames take the catalogue past its initialization, so requests from here on start
    // loading at once.
    Step(2);
    auto storage = Storage();
    std::shared_ptr<IAssetHandle<Template>> first, second;
    storage->TryGetAsset(rocket, first);
    storage->TryGetAsset(rocket, second);
    Step();
    first->Dispose();
    first->Dispose();  // a second Dispose does not count again
    EXPECT_EQ(storage->HolderCount(rocket), 1u);
    EXPECT_FALSE(storage->IsReleasePending("rocket-guid"));
    second->Dispose();
    // Even with a delay of 0 the release waits for a frame instead of happening inside Dispose;
    // that gap lets the next request cancel it.
    EXPECT_TRUE(storage->IsReleasePending("rocket-guid"));

    std::shared_ptr<IAssetHandle<Template>> third;
    storage->TryGetAsset(rocket, third);
    EXPECT_FALSE(storage->IsReleasePending("rocket-guid"));
    Received r;
    auto s = r.Watch(*third);
    EXPECT_EQ(r.assets.size(), 1u);  // at once, from the loaded operation
    // A release that had not really been cancelled would fire in this frame; the load count
    // staying at 1 rules out a reload.
    Step();
    EXPECT_EQ(catalogue->LoadsStarted(), 1u);

    third->Dispose();
    Step();
    EXPECT_FALSE(loader->HasOperation("rocket-guid"));
    EXPECT_EQ(catalogue->LiveOperations(), 0u);
    std::shared_ptr<IAssetHandle<Template>> again;
    storage->TryGetAsset(rocket, again);
    // The asset was really given up, so asking again costs a second load.
    EXPECT_EQ(catalogue->LoadsStarted(), 2u);
}

TEST_F(Assets, TheReleaseWaitsForItsDelay) {
    Step(2);
    auto storage = Storage(0.5f);
    std::shared_ptr<IAssetHandle<Template>> handle;
    storage->TryGetAsset(rocket, handle);
    Step();
    handle.reset();  // a handle that goes away gives its hold up too
    // Two steps of 0.2 make 0.4 seconds, short of the 0.5 delay; the third brings it to 0.6 and
    // the release fires.
    Step(2, 0.2f);
    EXPECT_TRUE(loader->HasOperation("rocket-guid"));
    Step(1, 0.2f);
    EXPECT_FALSE(loader->HasOperation("rocket-guid"));
}

TEST_F(Assets, AHandleGivenUpBeforeItsAssetArrivedDoesNotKeepTheAssetCounted) {
    Step(2);
    auto storage = Storage();
    std::shared_ptr<IAssetHandle<Template>> early;
    storage->TryGetAsset(rocket, early);
    early->Dispose();
    Step();  // the load completes, then the release fires
    EXPECT_EQ(storage->HolderCount(rocket), 0u);
    EXPECT_FALSE(loader->HasOperation("rocket-guid"));

    // Shows that no hold was left over from the early handle: if one had been, disposing of this
    // single handle would not schedule a release.
    std::shared_ptr<IAssetHandle<Template>> later;
    storage->TryGetAsset(rocket, later);
    Step();
    later->Dispose();
    EXPECT_TRUE(storage->IsReleasePending("rocket-guid"));
}

TEST_F(Assets, ALoadThatCannotStartGivesANullHandleAndFalse) {
    Step(2);
    auto storage = Storage();
    std::shared_ptr<IAssetHandle<Template>> handle;
    const AssetReference empty{"", "Stage2"};
    // The call reports failure but still fills in a handle, so the caller does not have to deal
    // with a null pointer.
    EXPECT_FALSE(storage->TryGetAsset(empty, handle));
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->Reference().IsEmpty());
    const auto errors = log.Messages(LogSeverity::Error);
    // One failure is logged three times, each message worded for a different stage of the request.
    ASSERT_EQ(errors.size(), 3u);
    // The stacks are the entries' own, for the log file only.
    EXPECT_EQ(errors[0], "Couldn't load: Stage2. Error message: The asset reference is empty!");
    EXPECT_EQ(errors[1],
              "Failed to load asset: [[Stage2]]. Exception message: The asset reference is empty!");
    EXPECT_EQ(errors[2], "Couldn't get the asset handle for reference: [[Stage2]]!");
}

TEST_F(Assets, AnUnknownAssetFailsItsHandleAfterTheLoad) {
    Step(2);
    auto storage = Storage();
    std::shared_ptr<IAssetHandle<Template>> handle;
    // The request itself succeeds, because a missing key is discovered only when the load runs;
    // the handle is then disposed of without delivering anything.
    ASSERT_TRUE(storage->TryGetAsset(AssetReference{"missing", ""}, handle));
    Received r;
    auto s = r.Watch(*handle);
    Step();
    EXPECT_TRUE(r.assets.empty());
    EXPECT_TRUE(std::static_pointer_cast<AssetHandle<Template>>(handle)->IsDisposed());
    EXPECT_THAT(
        log.Messages(LogSeverity::Error),
        ::testing::ElementsAre(::testing::StartsWith("Failed to load asset: [missing]. Exception message: No "
                                                     "asset in the catalogue has the key missing!")));
    // Releasing a key that was never loaded releases nothing.
    const auto live = catalogue->LiveOperations();
    // Whether the failed operation is kept is left open here; the test requires only that
    // releasing another key does not change it.
    const bool kept = loader->HasOperation("missing");
    loader->ReleaseOperationHandle("never-loaded");
    EXPECT_EQ(catalogue->LiveOperations(), live);
    EXPECT_EQ(loader->HasOperation("missing"), kept);
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 1u);
}

TEST(AssetReferenceComparer, ComparesByRuntimeKey) {
    AssetReferenceComparer comparer;
    struct Case {
        AssetReference a, b;
        bool equal;
    };
    const std::vector<Case> cases{
        {{"", ""}, {"", "x"}, true},
        {{"", ""}, {"g", ""}, false},
        {{"g", ""}, {"g", ""}, true},
        {{"g", "a"}, {"g", "b"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comparer.Equals(c.a, c.b), c.equal) << c.a.ToString() << " " << c.b.ToString();
        // Equal references must hash alike or a hash container would miss them. Unequal ones may
        // collide, so their hashes are not compared.
        if (c.equal) {
            EXPECT_EQ(comparer.GetHashCode(c.a), comparer.GetHashCode(c.b));
        }
    }
}

}  // namespace
