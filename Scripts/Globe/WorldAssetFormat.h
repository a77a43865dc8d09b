#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Globe/WorldAsset.h"

namespace Quorvel::Globe {

// A world asset that cannot be read: what is wrong and at which byte.
class WorldAssetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The binary world-asset format (documented in Assets/Globe/README.md): little-endian, versioned,
// and every count checked against the bytes that remain before anything is allocated.
class WorldAssetFormat {
public:
    static constexpr char Magic[8] = {'Q', 'V', 'W', 'O', 'R', 'L', 'D', '\0'};
    static constexpr std::uint32_t MaxStringBytes = 256;
    // Far above the shipped asset (under 3 MiB); a larger file is refused unread.
    static constexpr std::uintmax_t MaxFileSize = 64u * 1024u * 1024u;

    static std::vector<std::uint8_t> Write(const WorldAsset& asset);
    // Throws WorldAssetException for bytes that are not a valid world asset of this version.
    static WorldAsset Read(std::span<const std::uint8_t> bytes);
    // Reads a file; a missing or broken file logs the error and gives nothing.
    static std::optional<WorldAsset> Load(const std::filesystem::path& path);
};

}  // namespace Quorvel::Globe
