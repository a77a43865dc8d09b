#pragma once

#include <memory>
#include <string>

#include "logging/Output/ILogOutput.h"
#include "logging/Output/IShareSheet.h"

namespace Quorvel::Utilities::Logging::Output {

// Records nothing; Flush hands the log file to the share sheet, titled with the file's
// name without its extension. Route it after the output that writes the file.
class ShareLogOutput final : public ILogOutput {
public:
    ShareLogOutput(std::string logFilePath, std::shared_ptr<IShareSheet> shareSheet)
        : logFilePath_(std::move(logFilePath)), shareSheet_(std::move(shareSheet)) {}

    void Log(const LogEntry&) override {}
    void Flush() override;

private:
    std::string logFilePath_;
    std::shared_ptr<IShareSheet> shareSheet_;
};

}  // namespace Quorvel::Utilities::Logging::Output
