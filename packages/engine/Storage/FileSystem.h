#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {

// Whole-file operations on the persistent data folder. Every failure throws
// std::system_error (or std::filesystem::filesystem_error) naming the path.
namespace FileSystem {

// Files larger than this are refused before anything is allocated for them.
inline constexpr std::uintmax_t MaxReadableFileSize = 512u * 1024u * 1024u;

bool Exists(const std::filesystem::path& path);

// Only regular files are read: anything else under the name (a FIFO, a folder, a device)
// throws without blocking. A file larger than `maxSize` throws before anything is read.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path,
                                        std::uintmax_t maxSize = MaxReadableFileSize);

// Replaces the file so that a crash at any point leaves either the old content or the
// new one: a unique temporary file in the same folder is written, flushed to disk and
// renamed over the target, then the folder itself is flushed.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// Deletes the temporary files that WriteFileAtomically leaves behind when the process is
// killed mid-write, for targets in `folder` whose names end in `targetExtension` (".qv").
// Only names of the writer's own pattern are touched. Returns how many were removed.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view targetExtension);

// Deletes the file; false when there was none.
bool RemoveFile(const std::filesystem::path& path);

// Renames the file to its name followed by `suffix`, replacing an older file of that
// name; false when there is no regular file to move (a FIFO, a folder or a device under
// the name is left where it is).
bool MoveAside(const std::filesystem::path& path, std::string_view suffix);

// Creates the folder and any missing parent with owner-only access (0700).
void CreateFolder(const std::filesystem::path& path);

}  // namespace FileSystem
}  // namespace Quorvel::Engine
