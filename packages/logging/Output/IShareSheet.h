#pragma once

#include <string>

namespace Quorvel::Utilities::Logging::Output {

// The platform's share sheet: offers one file to the player's other applications.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void ShareFile(const std::string& filePath, const std::string& title) = 0;
};

}  // namespace Quorvel::Utilities::Logging::Output
