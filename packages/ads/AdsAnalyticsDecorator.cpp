/*
 * Wraps the start and finish callbacks of an ad request so that each also triggers an analytics
 * event, then hands the request to the wrapped provider. The reward callback passes through
 * unchanged.
 */
#include "ads/AdsAnalyticsDecorator.h"

namespace Quorvel::Ads {

using Analytics::AnalyticsEventID;

std::shared_ptr<IAdsRequest> AdsAnalyticsDecorator::RequestAds(AdsCallbacks callbacks) {
    // The service is captured by shared pointer, so the callback does not depend on the
    // decorator's lifetime.
    callbacks.AdsStart = [start = std::move(callbacks.AdsStart), api = analyticsApi_] {
        if (start) {
            start();
        }
        api->TriggerEvent(AnalyticsEventID::AdsShow);
    };
    callbacks.AdsFinish = [finish = std::move(callbacks.AdsFinish),
                           api = analyticsApi_](AdsFinishStatus status) {
        if (finish) {
            finish(status);
        }
        api->TriggerEvent(status == AdsFinishStatus::Ok ? AnalyticsEventID::AdsWatched
                                                        : AnalyticsEventID::AdsFailure);
    };
    return provider_->RequestAds(std::move(callbacks));
}

}  // namespace Quorvel::Ads
