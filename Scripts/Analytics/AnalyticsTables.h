#pragma once

#include <optional>
#include <string_view>

#include "analytics/AnalyticsEventID.h"

namespace Quorvel::Analytics {

// What the analytics service logs for an event: its name and one text parameter.
struct FirebaseAnalyticsEvent {
    std::string_view Name;
    std::string_view ParameterName;
    std::string_view ParameterValue;
    friend bool operator==(const FirebaseAnalyticsEvent&, const FirebaseAnalyticsEvent&) = default;
};

// The event names of the second attribution service (12 events); none for the others.
std::optional<std::string_view> AppsFlyerEventName(AnalyticsEventID id);
// The analytics service's events (30 events, ids 3 to 32); none for the others.
std::optional<FirebaseAnalyticsEvent> FirebaseEvent(AnalyticsEventID id);
// The screen event of a window id (exact letter case); none for other windows.
std::optional<AnalyticsEventID> WindowEvent(std::string_view windowId);

}  // namespace Quorvel::Analytics
