#pragma once

#include <functional>

#include "ads/AdsFinishStatus.h"

namespace Quorvel::Ads {

// What the caller of an ad wants to hear; any of them may be empty.
struct AdsCallbacks {
    std::function<void()> AdsStart;
    std::function<void(AdsFinishStatus)> AdsFinish;
    std::function<void()> AdsReward;
};

}  // namespace Quorvel::Ads
