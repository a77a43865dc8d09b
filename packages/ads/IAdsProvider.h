/*
 * The source of ads: callbacks go in, and a request to watch and show comes out.
 */
#pragma once

#include <memory>

#include "ads/AdsCallbacks.h"
#include "ads/IAdsRequest.h"

namespace Quorvel::Ads {

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual std::shared_ptr<IAdsRequest> RequestAds(AdsCallbacks callbacks) = 0;
};

}  // namespace Quorvel::Ads
