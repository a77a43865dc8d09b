#pragma once

namespace Quorvel::UiSystem {

// The banner warning the local player that an enemy rocket is about to hit one of its nations.
struct ImminentImpactAnnouncementData {
    friend bool operator==(const ImminentImpactAnnouncementData&,
                           const ImminentImpactAnnouncementData&) = default;
};

}  // namespace Quorvel::UiSystem
