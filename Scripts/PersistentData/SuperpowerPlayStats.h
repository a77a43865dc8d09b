/*
 * Holds one superpower's tally as an element of the progression record's list, and lists its
 * fields for the converters that store it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "persistent-data/Converters/TypeInfo.h"

namespace Quorvel::Game::PersistentData {

// How often one superpower was played and won.
struct SuperpowerPlayStats {
    std::string SuperpowerName;
    std::int32_t PlayCount = 0;
    std::int32_t WinCount = 0;
    bool WonHardcore = false;

    static void DescribeFields(Quorvel::PersistentData::Converters::FieldList<SuperpowerPlayStats>& fields) {
        // The quoted names identify the members in stored data, so changing one cuts the link to
        // existing files.
        fields.Add("SuperpowerName", &SuperpowerPlayStats::SuperpowerName);
        fields.Add("PlayCount", &SuperpowerPlayStats::PlayCount);
        fields.Add("WinCount", &SuperpowerPlayStats::WinCount);
        fields.Add("WonHardcore", &SuperpowerPlayStats::WonHardcore);
    }

    // Compares all four fields, not just the name.
    friend bool operator==(const SuperpowerPlayStats&, const SuperpowerPlayStats&) = default;
};

}  // namespace Quorvel::Game::PersistentData
