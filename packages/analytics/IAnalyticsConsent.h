#pragma once

namespace Quorvel::Analytics {

// The player's analytics consent, handed on by the options window.
class IAnalyticsConsent {
public:
    virtual ~IAnalyticsConsent() = default;
    virtual void SetAnalyticsActive(bool active) = 0;
};

}  // namespace Quorvel::Analytics
