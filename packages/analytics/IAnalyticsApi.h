#pragma once

#include "analytics/AnalyticsEventID.h"

namespace Quorvel::Analytics {

// Reports one event, without extra data, to every analytics service.
class IAnalyticsApi {
public:
    virtual ~IAnalyticsApi() = default;
    virtual void TriggerEvent(AnalyticsEventID id) = 0;
};

}  // namespace Quorvel::Analytics
