/*
 * Locates the Assets folder on each call, treating an empty environment variable as unset.
 */
#include "TestAssets.h"

#include <cstdlib>

namespace Quorvel::Testing {

std::filesystem::path AssetsFolder() {
    const char* root = std::getenv("QUORVEL_SOURCE_DIR");
    return std::filesystem::path(root && *root ? root : QUORVEL_SOURCE_DIR) / "Assets";
}

}  // namespace Quorvel::Testing
