#include "ads/NullAdsProvider.h"

namespace Quorvel::Ads {

void NullAdsProvider::NullAdsRequest::ShowAds() {
    if (_callbacks.AdsStart) {
        _callbacks.AdsStart();
    }
    if (_isReady.Value() && _callbacks.AdsReward) {
        _callbacks.AdsReward();
    }
    if (_callbacks.AdsFinish) {
        _callbacks.AdsFinish(AdsFinishStatus::Ok);
    }
}

}  // namespace Quorvel::Ads
