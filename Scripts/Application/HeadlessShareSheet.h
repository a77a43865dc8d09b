#pragma once

#include <string>

#include "logging/Output/IShareSheet.h"

namespace Quorvel::Application {

// Without a window there is no share sheet: the file stays in the data folder for the
// player to pick up.
class HeadlessShareSheet final : public Utilities::Logging::Output::IShareSheet {
public:
    void ShareFile(const std::string&, const std::string&) override {}
};

}  // namespace Quorvel::Application
