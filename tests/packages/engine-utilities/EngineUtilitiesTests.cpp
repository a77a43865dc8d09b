/*
 * Checks small engine helpers one by one, mostly against real engine objects built inside the
 * test. The pool tests share a text log: RecordingPool writes spawns and despawns, Part writes its
 * own callbacks, and comparing the whole log fixes both which calls happened and their order. Pool
 * and parts hold that log by reference, so a test declares it before them. Key presses become
 * visible to the helpers only after a FrameLoop step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "engine-utilities/AsyncOperationExtension.h"
#include "engine-utilities/Autocompletion.h"
#include "engine-utilities/FPSLimiter.h"
#include "engine-utilities/KeyUtilities.h"
#include "engine-utilities/LanguageCodeExtensions.h"
#include "engine-utilities/LocalizationExtensions.h"
#include "engine-utilities/ManualAnimationControl.h"
#include "engine-utilities/MonoDisposablePoolItem.h"
#include "engine-utilities/PoolJanitor.h"
#include "engine-utilities/RectExtensions.h"
#include "engine-utilities/WebLinkUtility.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Application/Application.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"

namespace {

using namespace Quorvel::Engine;
using namespace Quorvel::Utilities;
using Quorvel::Geometry::Rect;
using Log = std::vector<std::string>;

TEST(RectExtensions, SplitsAtTheFractionsOfTheWidth) {
    const Rect rect{0.0f, 0.0f, 100.0f, 10.0f};
    const std::array<float, 2> points{0.25f, 0.5f};
    // Both fractions count from the left edge of the whole rect, not of what remains: 0.25 and 0.5
    // of 100 cut at 25 and 50, giving widths 25, 25 and 50. Two points therefore make three
    // pieces.
    EXPECT_EQ(RectExtensions::SplitHorizontally(rect, points),
              (std::vector<Rect>{{0, 0, 25, 10}, {25, 0, 25, 10}, {50, 0, 50, 10}}));
    // With no points the rect comes back as a single piece, its offset kept.
    EXPECT_EQ(RectExtensions::SplitHorizontally(Rect{5, 2, 40, 3}, {}), (std::vector<Rect>{{5, 2, 40, 3}}));
}

TEST(Autocompletion, FillsTheSlotsWithMatchingOptionsInOrder) {
    const std::vector<std::string> options{"xaby", "AB", "c"};
    std::vector<std::string> three(3, "old");
    // "Ab" matches inside "xaby" and equals "AB" once case is ignored. The third slot keeps "old",
    // so a caller has to go by the returned count and not by the slots' contents.
    EXPECT_EQ(Autocompletion::SuggestOptions("Ab", options, three), 2);
    EXPECT_EQ(three, (std::vector<std::string>{"xaby", "AB", "old"}));
    std::vector<std::string> one(1);
    // Two options match but there is one slot, so filling stops there and the count is the number
    // of slots filled.
    EXPECT_EQ(Autocompletion::SuggestOptions("Ab", options, one), 1);
    EXPECT_EQ(one[0], "xaby");
    std::vector<std::string> two(2);
    EXPECT_EQ(Autocompletion::SuggestOptions("", options, two), 2);
    EXPECT_EQ(two, (std::vector<std::string>{"xaby", "AB"}));
}

TEST(FPSLimiter, FollowsTheRefreshRateButNeverBelowTheMenuRate) {
    auto frames = std::make_shared<FrameLoop>();
    Application application(frames);
    // The menu rate of 60 is the floor: 50 Hz is raised to 60, while 120 Hz passes through
    // unchanged.
    for (auto [hertz, expected] : std::vector<std::pair<int, int>>{{50, 60}, {60, 60}, {120, 120}}) {
        application.SetScreenRefreshRate(hertz);
        FPSLimiter::LimitToRefreshRate(application);
        EXPECT_EQ(application.TargetFrameRate(), expected) << hertz;
    }
    FPSLimiter::LimitTo(application, FPSLimiter::MENU_FPS_LIMIT);
    // Read from the loop instead of the application, which shows that the limit reaches the
    // FrameLoop they share.
    EXPECT_EQ(frames->TargetFrameRate(), 60);
    FPSLimiter::Unlimited(application);
    // A target of -1 stands for no limit.
    EXPECT_EQ(application.TargetFrameRate(), -1);
}

TEST(WebLinkUtility, GameHubCarriesTheSourceAndLanguageEncodedAndUnknownLinksOnlyWarn) {
    auto frames = std::make_shared<FrameLoop>();
    auto localization = std::make_shared<Localization::LocalizationManager>();
    localization->SetCurrentLanguageCode("en-GB");
    auto application =
        std::make_shared<Application>(frames, ApplicationInfo{"Quorvel", "a.b.c", "LinuxPlayer"});
    WebLinkUtility links(WebLinkSettings{"https://store.example/q", "https://hub.example/"}, application,
                         localization);
    // Dots in the version turn into underscores, and "en-GB" is cut to its two-letter language.
    EXPECT_EQ(links.GameHub(), "https://hub.example/?utm_source=a_b_c&lang=en");

    // A version holding "&", "=" and "#" would add a second lang parameter or end the query early
    // if it were inserted raw.
    auto hostile =
        std::make_shared<Application>(frames, ApplicationInfo{"Quorvel", "a.b&lang=xx#", "LinuxPlayer"});
    localization->SetCurrentLanguageCode("e n&x");
    WebLinkUtility hostileLinks(WebLinkSettings{}, hostile, localization);
    // The dot is still replaced, and the reserved characters and the space are percent-encoded, so
    // the query keeps exactly its two parameters. Only the ending is compared, because the default
    // settings decide what stands before it.
    EXPECT_THAT(hostileLinks.GameHub(), ::testing::EndsWith("?utm_source=a_b%26lang%3Dxx%23&lang=e%20n%26x"));

    Quorvel::Testing::CapturingLog log;
    links.Open(WebLink::AppStore);
    // The cast gives a value outside the known links. It must leave one warning and open nothing,
    // so the list below holds just the store address; building the GameHub text earlier opened
    // nothing either.
    links.Open(static_cast<WebLink>(7));
    EXPECT_EQ(application->OpenedUrls(), std::vector<std::string>{"https://store.example/q"});
    EXPECT_EQ(log.Messages(), Log{"Link: 7 doesn't exist. Check `WebLinks` class!"});
}

TEST(LanguageCodes, SourcesAreAskedInOrderWithAndWithoutTheRegion) {
    Localization::LocalizationManager localization;
    localization.AddSource(std::make_shared<Localization::LanguageSource>(
        std::vector<Localization::LanguageData>{{"English", "en-US", true}, {"Portuguese", "pt-BR", false}}));
    localization.AddSource(std::make_shared<Localization::LanguageSource>(
        std::vector<Localization::LanguageData>{{"German", "de", true}}));
    // No source lists "en-GB"; with the region ignored it matches "en-US" by language alone. The
    // same code fails below when the region counts.
    EXPECT_TRUE(LanguageCodeExtensions::HasLanguageCode(localization, "en-GB", true, true, true));
    EXPECT_TRUE(localization.IsInitialized());
    EXPECT_EQ(LanguageCodeExtensions::GetCurrentLanguageTwoLetterISOLanguageCode(localization), "en");
    EXPECT_FALSE(LanguageCodeExtensions::HasLanguageCode(localization, "en-GB", false, false, true));
    // The match ignores case, and "de" stands in the second source, so the search goes on past the
    // first.
    EXPECT_TRUE(LanguageCodeExtensions::CheckLanguageCode(localization, "DE", false, true));
    // "pt-BR" is listed but disabled. The last flag decides whether disabled languages are
    // skipped, which is why the next call, with it off, succeeds.
    EXPECT_FALSE(LanguageCodeExtensions::CheckLanguageCode(localization, "pt-BR", false, true));
    EXPECT_TRUE(LanguageCodeExtensions::CheckLanguageCode(localization, "pt-BR", false, false));
    EXPECT_FALSE(LanguageCodeExtensions::HasLanguageCode(localization, "fr", true, false, false));
    EXPECT_EQ(Quorvel::Localization::LocalizationExtensions::Localized("Play").Term, "Tabellenblatt1/Play");
}

TEST(KeyUtilities, TheFirstKeyDownThisFrameInKeyOrder) {
    EXPECT_TRUE(std::is_sorted(Quorvel::InputUtilities::KeyUtilities::AllKeys.begin(),
                               Quorvel::InputUtilities::KeyUtilities::AllKeys.end()));
    // adjacent_find sees only equal neighbours, so this proves there are no duplicates as long as
    // the list is sorted.
    EXPECT_EQ(std::adjacent_find(AllKeyCodes.begin(), AllKeyCodes.end()), AllKeyCodes.end());
    FrameLoop frames;
    Input input(frames);
    frames.Step(0.02f);
    EXPECT_EQ(Quorvel::InputUtilities::KeyUtilities::GetCurrentKey(input), KeyCode::None);
    // Z goes down before Space, yet Space is the answer expected below: the order of the key codes
    // decides, not the order of pressing.
    input.PressKey(KeyCode::Z);
    input.PressKey(KeyCode::Space);
    frames.Step(0.02f);
    EXPECT_EQ(Quorvel::InputUtilities::KeyUtilities::GetCurrentKey(input), KeyCode::Space);
    frames.Step(0.02f);  // still held, but no longer new
    EXPECT_EQ(Quorvel::InputUtilities::KeyUtilities::GetCurrentKey(input), KeyCode::None);
    EXPECT_TRUE(input.GetKey(KeyCode::Z));
}

TEST(ManualAnimationControl, SamplesTheClampedTimeAtOnceAndNothingAfterDispose) {
    auto frames = std::make_shared<FrameLoop>();
    auto registry = std::make_shared<SceneRegistry>();
    registry->Register("S", [](Scene&, const nlohmann::json&) {});
    SceneManager scenes(frames, registry);
    auto object = scenes.LoadFirstScene("S")->CreateObject("trident");
    auto& animator = object->AddComponent<Animator>();
    std::vector<float> poses;
    // The clip writes down each time it is sampled at, so poses shows what the control passed on,
    // in seconds.
    auto clip = std::make_shared<AnimationClip>("open", 2.0f,
                                                [&](GameObject&, float time) { poses.push_back(time); });
    ManualAnimationControl control(animator, clip);
    // The argument is a fraction of the clip, clamped to 0..1 and multiplied by its 2 second
    // length: 1.5 gives 2.0, -1 gives 0 and 0.25 gives 0.5. No frame is stepped, so each pose must
    // be applied within the call.
    control.Sample(1.5f);
    control.Sample(-1.0f);
    control.Sample(0.25f);
    // NaN fails every comparison and could slip through a plain clamp; here it has to land on the
    // start of the clip.
    control.Sample(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(poses, (std::vector<float>{2.0f, 0.0f, 0.5f, 0.0f}));
    control.Dispose();
    control.Sample(0.5f);
    EXPECT_EQ(poses.size(), 4u);
}

// A pool that records what goes in and out.
template <class T>
class RecordingPool final : public Pooling::IMemoryPoolOf<T> {
public:
    explicit RecordingPool(Log& log) : log_(log) {}
    // Makes a new item each time and never reuses one. The unique_ptr keeps an item's address
    // fixed while the vector grows, so pointers handed out earlier stay valid for the life of the
    // pool.
    T* Spawn() override {
        items_.push_back(std::make_unique<T>());
        log_.push_back("spawn " + std::to_string(items_.size()));
        return items_.back().get();
    }
    // Logs the item's one-based spawn number before telling the item, which puts "despawn 1" ahead
    // of the parts' own lines. The item is not freed, so a test can still query it afterwards.
    void Despawn(T* item) override {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].get() == item) {
                log_.push_back("despawn " + std::to_string(i + 1));
            }
        }
        // Plain item types have no OnDespawned; the compile-time check lets the same pool serve
        // them too.
        if constexpr (std::is_base_of_v<Pooling::IPoolableWithPool, T>) {
            item->OnDespawned();
        }
    }
    using Pooling::IMemoryPoolOf<T>::Despawn;

private:
    Log& log_;
    std::vector<std::unique_ptr<T>> items_;
};

// Logs its callbacks under its name, so the order among several parts can be read from the log.
class Part final : public Pooling::IPoolable {
public:
    Part(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnDespawned() override { log_.push_back(name_ + " despawned"); }
    void OnSpawned() override { log_.push_back(name_ + " spawned"); }

private:
    Log& log_;
    std::string name_;
};

TEST(PooledItems, AnItemGoesBackToItsPoolOncePerSpawn) {
    Log log;
    RecordingPool<MonoDisposablePoolItem> pool(log);
    MonoDisposablePoolItem* item = pool.Spawn();
    item->Init({std::make_shared<Part>(log, "hull"), std::make_shared<Part>(log, "stage")});
    // RecordingPool does not call OnSpawned itself, so the test does, passing the pool that
    // Dispose will return the item to. Init comes first because this call is forwarded to the
    // parts.
    item->OnSpawned(&pool);
    item->Dispose();
    // The item has already gone back, so a second Dispose must add nothing to the log.
    item->Dispose();
    EXPECT_EQ(log, (Log{"spawn 1", "hull spawned", "stage spawned", "despawn 1", "hull despawned",
                        "stage despawned"}));
    EXPECT_FALSE(item->IsSpawned());
}

TEST(PooledItems, AJanitorReturnsEverythingItSpawnedInSpawnOrderOnce) {
    Log log;
    struct Item {};
    RecordingPool<Item> pool(log);
    PoolJanitor<Item> janitor(pool);
    janitor.Spawn();
    janitor.Spawn();
    janitor.Spawn();
    janitor.Dispose();
    // Everything was returned by the first Dispose; a repeat must not despawn the items again.
    janitor.Dispose();
    EXPECT_EQ(log, (Log{"spawn 1", "spawn 2", "spawn 3", "despawn 1", "despawn 2", "despawn 3"}));
}

TEST(AsyncOperationExtension, AwaitsTheOperationAndThePlaceholderNeverCompletes) {
    auto operation = std::make_shared<EngineAsyncOperation>();
    auto awaiter = AsyncOperationExtension::GetAwaiter(operation);
    EXPECT_FALSE(awaiter.IsCompleted());
    int resumed = 0;
    // Registered while the operation is pending, so it runs from inside Complete.
    awaiter.OnCompleted([&] { ++resumed; });
    operation->Complete();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(awaiter.GetResult(), operation);
    // Registered after completion, so it runs at once; otherwise a late awaiter would wait
    // forever.
    awaiter.OnCompleted([&] { ++resumed; });
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(AsyncOperationExtension::Empty()->IsDone());
    // Both calls give the same shared placeholder, so completing it would affect every user of it.
    EXPECT_EQ(AsyncOperationExtension::Empty(), AsyncOperationExtension::Empty());
}

}  // namespace
