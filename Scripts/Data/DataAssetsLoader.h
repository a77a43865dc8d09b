#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Data/TextAsset.h"

namespace Quorvel::Data {

// Reads the shipped data documents: every "*.csv" file directly in `folder`, ordered by file name,
// each named after its file without the extension. An unreadable folder or file is logged and left
// out.
class DataAssetsLoader {
public:
    // Larger files are refused: no data document comes near this.
    static constexpr std::uintmax_t MaxDocumentBytes = 16u * 1024u * 1024u;

    static std::vector<TextAsset> Load(const std::filesystem::path& folder);
    // The same for the files with `extension` (".json"), each at most `maxBytes` long.
    static std::vector<TextAsset> LoadFiles(const std::filesystem::path& folder, std::string_view extension,
                                            std::uintmax_t maxBytes);
};

}  // namespace Quorvel::Data
