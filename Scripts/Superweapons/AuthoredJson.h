#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "logging/QuorLog.h"

namespace Quorvel::Superweapons {

// The text of an authored asset file; empty, and logged, when it cannot be read.
inline std::string ReadAuthoredText(const std::filesystem::path& file, const std::string& what) {
    std::ifstream in(file);
    if (!in) {
        Utilities::Logging::QuorLog::Error("The " + what + " cannot be read from " + file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Quorvel::Superweapons
