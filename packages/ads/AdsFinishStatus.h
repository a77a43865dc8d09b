/*
 * The outcome of an ad, as passed to the AdsFinish callback.
 */
#pragma once

namespace Quorvel::Ads {

enum class AdsFinishStatus { Ok = 0, Failure = 1 };

}  // namespace Quorvel::Ads
