/*
 * Looks up catalogue entries by name on top of the reader's list of available superpowers, for
 * callers that have a name and need the entry or its id.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Superpowers/ISuperpowersReader.h"

namespace Quorvel::Superpowers {

// Both lookups share GetByName, so they agree on which entry a repeated name means.
struct SuperpowerReaderExtensions {
    // The first entry whose name is exactly `superpowerName`, or null.
    static std::shared_ptr<const ISuperpowerData> GetByName(const ISuperpowersReader& reader,
                                                            std::string_view superpowerName) {
        for (const auto& entry : reader.AvailableSuperpowers()) {
            // Empty slots are skipped, and the comparison is case-sensitive.
            if (entry && entry->Name() == superpowerName) {
                return entry;
            }
        }
        return nullptr;
    }

    // That entry's id, or -1.
    static int GetSuperpowerId(const ISuperpowersReader& reader, std::string_view superpowerName) {
        const auto entry = GetByName(reader, superpowerName);
        return entry ? entry->SuperpowerId() : -1;
    }
};

}  // namespace Quorvel::Superpowers
