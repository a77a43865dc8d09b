/*
 * Exercises the ad commands, the null provider and the analytics decorator by writing every
 * callback and analytics event as text into one list. Because the callbacks and the analytics
 * recorder share that list, a test can check the order between them, not only that each happened.
 * Some tests go through a container set up by the installer, and others build a provider or
 * decorator directly. Nothing waits: each sequence has finished by the time the triggering call
 * returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsAnalyticsDecorator.h"
#include "ads/AdsCommandsFactory.h"
#include "ads/AdsInstaller.h"
#include "ads/NullAdsProvider.h"
#include "di/Container.h"

namespace {

using namespace Quorvel::Ads;
using Quorvel::Analytics::AnalyticsEventID;
using ::testing::ElementsAre;

// The callbacks capture this, so a Trail must stay in place and outlive every request or command
// that was given its Callbacks().
struct Trail {
    std::vector<std::string> calls;
    AdsCallbacks Callbacks() {
        return AdsCallbacks{
            [this] { calls.push_back("start"); },
            [this](AdsFinishStatus status) {
                calls.push_back(status == AdsFinishStatus::Ok ? "finish ok" : "finish failure");
            },
            [this] { calls.push_back("reward"); }};
    }
};

// Holds a plain pointer to the Trail and does not own it; each test declares the Trail first, so
// it is destroyed last.
struct RecordingAnalytics final : Quorvel::Analytics::IAnalyticsApi {
    Trail* trail;
    explicit RecordingAnalytics(Trail* t) : trail(t) {}
    void TriggerEvent(AnalyticsEventID id) override {
        trail->calls.push_back("event " + std::to_string(static_cast<int>(id)));
    }
};

// The provider has to be decorated after the installer has bound it and before Start(). The
// decoration ignores the provider it receives and puts a ready one in its place, so the commands
// under test are the installed ones in both modes.
std::shared_ptr<Quor::DI::Container> Ads(bool available,
                                         std::shared_ptr<Quorvel::Analytics::IAnalyticsApi> analytics) {
    auto container = Quor::DI::Container::CreateRoot("Ads");
    container->Bind<Quorvel::Analytics::IAnalyticsApi>().FromInstance(std::move(analytics));
    AdsInstaller().InstallBindings(*container);
    if (available) {
        // A test scope in which ads are ready: the same commands over a ready provider.
        container->Decorate<IAdsProvider>(
            [](Quor::DI::Container&, std::shared_ptr<IAdsProvider>) -> std::shared_ptr<IAdsProvider> {
                return std::make_shared<NullAdsProvider>(true);
            });
    }
    container->Start();
    return container;
}

TEST(Ads, WithoutAdsTheButtonStaysDisabledAndNothingIsShownOrReported) {
    Trail trail;
    auto container = Ads(false, std::make_shared<RecordingAnalytics>(&trail));
    auto command = container->Resolve<IAdsCommandFactory>()->Create(AnalyticsEventID::AdsContinueGame,
                                                                    trail.Callbacks());
    EXPECT_FALSE(command->CanExecute());
    command->Execute();
    EXPECT_TRUE(trail.calls.empty());
}

// The event comes first in the list, so it is reported before the ad starts. Finishing makes the
// command ask for another request, which is why it can execute again and why exactly one change
// notification arrives.
TEST(Ads, AReadyAdReportsItsEventThenStartsRewardsAndFinishesAndTheCommandAsksForTheNextOne) {
    Trail trail;
    auto container = Ads(true, std::make_shared<RecordingAnalytics>(&trail));
    auto command = container->Resolve<IAdsCommandFactory>()->Create(AnalyticsEventID::AdsFastResearch,
                                                                    trail.Callbacks());
    int notifications = 0;
    command->SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++notifications; });
    ASSERT_TRUE(command->CanExecute());

    command->Execute();
    EXPECT_THAT(trail.calls, ElementsAre("event 31", "start", "reward", "finish ok"));
    EXPECT_TRUE(command->CanExecute());
    EXPECT_EQ(notifications, 1) << "the new request's readiness reaches the button";
}

// A finish status of Ok does not mean a reward was earned: an ad that was not ready still starts
// and finishes ok, and only the missing reward call tells the two cases apart.
TEST(Ads, AnAdShownWithoutBeingReadyFinishesWithoutReward) {
    Trail trail;
    NullAdsProvider provider(false);
    auto request = provider.RequestAds(trail.Callbacks());
    request->ShowAds();
    EXPECT_THAT(trail.calls, ElementsAre("start", "finish ok"));

    auto empty = provider.RequestAds(AdsCallbacks{});
    EXPECT_NO_THROW(empty->ShowAds());
}

// Runs start and finish inside RequestAds, before any request is returned, so a test sees the
// whole outcome from that single call without ShowAds.
struct ScriptedProvider final : IAdsProvider {
    AdsFinishStatus outcome;
    explicit ScriptedProvider(AdsFinishStatus o) : outcome(o) {}
    std::shared_ptr<IAdsRequest> RequestAds(AdsCallbacks callbacks) override {
        callbacks.AdsStart();
        callbacks.AdsFinish(outcome);
        return std::make_shared<NullAdsProvider::NullAdsRequest>(callbacks, true);
    }
};

TEST(Ads, TheAnalyticsDecoratorReportsEachAdAfterTheCallersOwnCallbacks) {
    // Ok must end in event 27 and Failure in event 26, while event 25 follows the start in both
    // runs.
    for (auto [outcome, expected] :
         {std::pair{AdsFinishStatus::Ok, "event 27"}, {AdsFinishStatus::Failure, "event 26"}}) {
        Trail trail;
        AdsAnalyticsDecorator decorator(std::make_shared<ScriptedProvider>(outcome),
                                        std::make_shared<RecordingAnalytics>(&trail));
        decorator.RequestAds(trail.Callbacks());
        EXPECT_THAT(trail.calls,
                    ElementsAre("start", "event 25",
                                outcome == AdsFinishStatus::Ok ? "finish ok" : "finish failure", expected));
    }
    // With no caller callbacks, the two analytics events must still be sent and nothing may throw,
    // although the scripted provider calls start and finish without checking them.
    Trail trail;
    AdsAnalyticsDecorator decorator(std::make_shared<ScriptedProvider>(AdsFinishStatus::Ok),
                                    std::make_shared<RecordingAnalytics>(&trail));
    EXPECT_NO_THROW(decorator.RequestAds(AdsCallbacks{}));
    EXPECT_THAT(trail.calls, ElementsAre("event 25", "event 27"));
}

}  // namespace
