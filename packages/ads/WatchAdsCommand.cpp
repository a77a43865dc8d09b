#include "ads/WatchAdsCommand.h"

namespace Quorvel::Ads {

WatchAdsCommand::WatchAdsCommand(std::shared_ptr<IAdsProvider> adsProvider, AdsCallbacks adsCallbacks)
    : _adsProvider(std::move(adsProvider)), _adsCallbacks(std::move(adsCallbacks)) {
    CreateRequest();
}

WatchAdsCommand::~WatchAdsCommand() {
    _readiness.Dispose();
    if (_adsRequest) {
        _adsRequest->Dispose();
    }
}

void WatchAdsCommand::ExecuteImpl() {
    auto shown = _adsRequest;
    shown->ShowAds();
    CreateRequest();
    shown->Dispose();
}

void WatchAdsCommand::CreateRequest() {
    auto request = _adsProvider->RequestAds(_adsCallbacks);
    _readiness.Dispose();
    _isReady = false;
    // The provider reports on the main thread (the one without an ad network never changes).
    _readiness = request->IsReady().Subscribe([this](const bool& ready) {
        _isReady = ready;
        NotifyCanExecuteChanged();
    });
    _adsRequest = std::move(request);
}

}  // namespace Quorvel::Ads
