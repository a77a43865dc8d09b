#pragma once

#include <memory>

#include "ads/IAdsProvider.h"
#include "reactive/ReactiveProperty.h"

namespace Quorvel::Ads {

// The provider without an ad network: every request is ready or not for good, as given.
class NullAdsProvider final : public IAdsProvider {
public:
    class NullAdsRequest final : public IAdsRequest {
    public:
        NullAdsRequest(AdsCallbacks callbacks, bool isAdsAvailable)
            : callbacks_(std::move(callbacks)), isReady_(isAdsAvailable) {}

        Quor::Reactive::IObservable<bool>& IsReady() override { return isReady_; }
        // Start, then the reward only when ready, then finish with Ok.
        void ShowAds() override;
        void Dispose() override {}

    private:
        AdsCallbacks callbacks_;
        Quor::Reactive::ReactiveProperty<bool> isReady_;
    };

    explicit NullAdsProvider(bool isAdsAvailable) : isAdsAvailable_(isAdsAvailable) {}

    std::shared_ptr<IAdsRequest> RequestAds(AdsCallbacks callbacks) override {
        return std::make_shared<NullAdsRequest>(std::move(callbacks), isAdsAvailable_);
    }

private:
    bool isAdsAvailable_;
};

}  // namespace Quorvel::Ads
