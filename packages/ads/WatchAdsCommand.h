#pragma once

#include <memory>

#include "ads/AdsCallbacks.h"
#include "ads/IAdsProvider.h"
#include "di/IFactory.h"
#include "mvrp/Command/Command.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ads {

// A command in front of one rewarded ad: executable exactly while its current request is
// ready; executing shows the ad and asks for the next one.
class WatchAdsCommand final : public Quor::MVRP::Command::Command {
public:
    using Factory = Quor::DI::IFactory<WatchAdsCommand, AdsCallbacks>;

    WatchAdsCommand(std::shared_ptr<IAdsProvider> adsProvider, AdsCallbacks adsCallbacks);
    ~WatchAdsCommand() override;
    WatchAdsCommand(const WatchAdsCommand&) = delete;
    WatchAdsCommand& operator=(const WatchAdsCommand&) = delete;

    bool CanExecute() override { return isReady_; }
    using Quor::MVRP::Command::Command::CanExecute;

protected:
    void ExecuteImpl() override;

private:
    void CreateRequest();

    std::shared_ptr<IAdsProvider> adsProvider_;
    AdsCallbacks adsCallbacks_;
    std::shared_ptr<IAdsRequest> adsRequest_;
    Quor::Reactive::Subscription readiness_;
    bool isReady_ = false;
};

}  // namespace Quorvel::Ads
