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
            : _callbacks(std::move(callbacks)), _isReady(isAdsAvailable) {}

        Quor::Reactive::IObservable<bool>& IsReady() override { return _isReady; }
        // Start, then the reward only when ready, then finish with Ok.
        void ShowAds() override;
        void Dispose() override {}

    private:
        AdsCallbacks _callbacks;
        Quor::Reactive::ReactiveProperty<bool> _isReady;
    };

    explicit NullAdsProvider(bool isAdsAvailable) : _isAdsAvailable(isAdsAvailable) {}

    std::shared_ptr<IAdsRequest> RequestAds(AdsCallbacks callbacks) override {
        return std::make_shared<NullAdsRequest>(std::move(callbacks), _isAdsAvailable);
    }

private:
    bool _isAdsAvailable;
};

}  // namespace Quorvel::Ads
