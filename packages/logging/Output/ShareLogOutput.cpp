/*
 * On Flush, offers the log file if a sheet was given; "run.1.log" is titled "run.1".
 */
#include "logging/Output/ShareLogOutput.h"

#include <filesystem>

namespace Quorvel::Utilities::Logging::Output {

void ShareLogOutput::Flush() {
    if (shareSheet_) {
        shareSheet_->ShareFile(logFilePath_, std::filesystem::path(logFilePath_).stem().string());
    }
}

}  // namespace Quorvel::Utilities::Logging::Output
