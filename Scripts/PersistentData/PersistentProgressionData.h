#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PersistentData/SuperpowerPlayStats.h"
#include "persistent-data/IPersistentData.h"

namespace Quorvel::Game::PersistentData {

// The record of the "Progression" container: the player's long-term progress. The field
// order is the order of the file's members.
struct PersistentProgressionData : Quorvel::PersistentData::PersistentRecord<PersistentProgressionData> {
    std::int32_t GamesPlayed = 0;
    bool WorldPeaceAchieved = false;
    std::int32_t MaxOpponentsBeaten = 0;
    std::int32_t CharactersUnlocked = 0;
    std::vector<::Quorvel::Game::PersistentData::SuperpowerPlayStats> SuperpowerPlayStats;
    std::vector<std::string> ConqueringAchievementsUnlocked;
    bool MailSubmitted = false;
    // One of Quorvel::Data::Faction; absent until the record is first cleared.
    std::optional<std::string> Faction;

    // Wins over every superpower.
    std::int32_t WinsCount() const {
        std::int32_t wins = 0;
        for (const auto& stats : SuperpowerPlayStats) {
            wins += stats.WinCount;
        }
        return wins;
    }

    static void DescribeFields(
        Quorvel::PersistentData::Converters::FieldList<PersistentProgressionData>& fields) {
        using P = PersistentProgressionData;
        fields.Add("GamesPlayed", &P::GamesPlayed);
        fields.Add("WorldPeaceAchieved", &P::WorldPeaceAchieved);
        fields.Add("MaxOpponentsBeaten", &P::MaxOpponentsBeaten);
        fields.Add("CharactersUnlocked", &P::CharactersUnlocked);
        fields.Add("SuperpowerPlayStats", &P::SuperpowerPlayStats);
        fields.Add("ConqueringAchievementsUnlocked", &P::ConqueringAchievementsUnlocked);
        fields.Add("MailSubmitted", &P::MailSubmitted);
        fields.Add("Faction", &P::Faction);
    }
};

}  // namespace Quorvel::Game::PersistentData
