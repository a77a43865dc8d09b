#pragma once

#include <filesystem>

namespace Quorvel::Testing {

// The checkout's Assets folder: under QUORVEL_SOURCE_DIR when the environment names one (as the
// test runner does), else under the checkout this program was built from.
std::filesystem::path AssetsFolder();

}  // namespace Quorvel::Testing
