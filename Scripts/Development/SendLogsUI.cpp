/*
 * Keeps one process-wide weak slot for the button and forwards its request to the logger, if set.
 */
#include "Development/SendLogsUI.h"

#include "logging/ILogger.h"

namespace Quorvel::Development {

std::weak_ptr<SendLogsUI>& SendLogsUI::Current() {
    static std::weak_ptr<SendLogsUI> current;
    return current;
}

void SendLogsUI::SendLogs() {
    if (logger_) {
        logger_->SubmitLogs();
    }
}

}  // namespace Quorvel::Development
