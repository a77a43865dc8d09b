/*
 * Keeps one ad request on hand and turns its readiness into the command's executability, replacing
 * the request each time an ad is shown.
 */
#include "ads/WatchAdsCommand.h"

namespace Quorvel::Ads {

WatchAdsCommand::WatchAdsCommand(std::shared_ptr<IAdsProvider> adsProvider, AdsCallbacks adsCallbacks)
    : adsProvider_(std::move(adsProvider)), adsCallbacks_(std::move(adsCallbacks)) {
    CreateRequest();
}

WatchAdsCommand::~WatchAdsCommand() {
    readiness_.Dispose();
    if (adsRequest_) {
        adsRequest_->Dispose();
    }
}

void WatchAdsCommand::ExecuteImpl() {
    // This copy keeps the shown request alive while CreateRequest replaces adsRequest_, so that it
    // can be disposed last.
    auto shown = adsRequest_;
    shown->ShowAds();
    CreateRequest();
    shown->Dispose();
}

void WatchAdsCommand::CreateRequest() {
    auto request = adsProvider_->RequestAds(adsCallbacks_);
    readiness_.Dispose();
    // The old value belonged to the replaced request; the command is not executable until the new
    // one reports ready.
    isReady_ = false;
    // The provider reports on the main thread (the one without an ad network never changes).
    readiness_ = request->IsReady().Subscribe([this](const bool& ready) {
        isReady_ = ready;
        NotifyCanExecuteChanged();
    });
    adsRequest_ = std::move(request);
}

}  // namespace Quorvel::Ads
