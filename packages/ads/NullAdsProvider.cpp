/*
 * Runs through a request's callbacks synchronously inside ShowAds, skipping the empty ones,
 * without showing an ad.
 */
#include "ads/NullAdsProvider.h"

namespace Quorvel::Ads {

void NullAdsProvider::NullAdsRequest::ShowAds() {
    if (callbacks_.AdsStart) {
        callbacks_.AdsStart();
    }
    if (isReady_.Value() && callbacks_.AdsReward) {
        callbacks_.AdsReward();
    }
    if (callbacks_.AdsFinish) {
        callbacks_.AdsFinish(AdsFinishStatus::Ok);
    }
}

}  // namespace Quorvel::Ads
