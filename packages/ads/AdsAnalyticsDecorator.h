#pragma once

#include <memory>

#include "ads/IAdsProvider.h"
#include "analytics/IAnalyticsApi.h"

namespace Quorvel::Ads {

// Reports every ad of the wrapped provider: AdsShow when it starts, AdsWatched or
// AdsFailure when it finishes, each after the caller's own callback.
class AdsAnalyticsDecorator final : public IAdsProvider {
public:
    AdsAnalyticsDecorator(std::shared_ptr<IAdsProvider> provider,
                          std::shared_ptr<Analytics::IAnalyticsApi> analyticsApi)
        : provider_(std::move(provider)), analyticsApi_(std::move(analyticsApi)) {}

    std::shared_ptr<IAdsRequest> RequestAds(AdsCallbacks callbacks) override;

private:
    std::shared_ptr<IAdsProvider> provider_;
    std::shared_ptr<Analytics::IAnalyticsApi> analyticsApi_;
};

}  // namespace Quorvel::Ads
