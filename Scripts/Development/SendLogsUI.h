#pragma once

#include <memory>

namespace Quorvel::Utilities::Logging {
class ILogger;
}

namespace Quorvel::Development {

// The developer build's button that hands the logs on (the log file's folder on the desktop).
// It is shown exactly while the console's button is: neither stealthy nor disabled.
class SendLogsUI {
public:
    // The button of the running match, for the view that draws it; empty between matches.
    static std::weak_ptr<SendLogsUI>& Current();

    void Init(std::shared_ptr<Utilities::Logging::ILogger> logger) { logger_ = std::move(logger); }
    void SendLogs();

    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

private:
    std::shared_ptr<Utilities::Logging::ILogger> logger_;
    bool shown_ = true;
};

}  // namespace Quorvel::Development
