/*
 * Turns a folder into named texts in two passes: the first collects and sorts the matching paths,
 * the second checks each size and reads the file whole. A failure while listing gives up the whole
 * result, while a failure on one file costs only that file. One error code serves both passes.
 */
#include "Data/DataAssetsLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "logging/QuorLog.h"

namespace Quorvel::Data {

using Utilities::Logging::QuorLog;

std::vector<TextAsset> DataAssetsLoader::Load(const std::filesystem::path& folder) {
    return LoadFiles(folder, ".csv", MaxDocumentBytes);
}

std::vector<TextAsset> DataAssetsLoader::LoadFiles(const std::filesystem::path& folder,
                                                   std::string_view extension, std::uintmax_t maxBytes) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // The comparison includes the dot and is case-sensitive, so "a.CSV" is passed over when
        // ".csv" is asked for.
        if (it->path().extension() == extension && it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    if (error) {
        QuorLog::Error("Failed to read the folder " + folder.string() + ": " + error.message());
        return {};
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());

    std::vector<TextAsset> assets;
    for (const auto& file : files) {
        auto size = std::filesystem::file_size(file, error);
        // A file of exactly maxBytes is still accepted.
        if (error || size > maxBytes) {
            QuorLog::Error("Failed to read " + file.string() +
                           (error ? ": " + error.message() : ": it is too large"));
            continue;
        }
        std::ifstream stream(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        // A failed open sets failbit without eofbit and is caught here; an empty file gives an
        // empty text.
        if (!stream && !stream.eof()) {
            QuorLog::Error("Failed to read " + file.string());
            continue;
        }
        assets.push_back(TextAsset{file.stem().string(), std::move(text)});
    }
    return assets;
}

}  // namespace Quorvel::Data
