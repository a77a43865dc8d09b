/*
 * Names the progression container and supplies its blank record and its in-place reset.
 */
#include "PersistentData/ProgressionDataManager.h"

#include "Data/Faction.h"

namespace Quorvel::Game::PersistentData {

const std::string& ProgressionDataManager::ContainerId() const {
    // Static because the caller gets a reference that must outlive the call.
    static const std::string id = "Progression";
    return id;
}

PersistentProgressionData ProgressionDataManager::CreateEmpty() const {
    return PersistentProgressionData();
}

// Resets field by field, so a field added to the record needs a line here too.
void ProgressionDataManager::ClearData() {
    auto& data = ConcreteData;
    data.GamesPlayed = 0;
    data.WorldPeaceAchieved = false;
    data.MaxOpponentsBeaten = 0;
    data.CharactersUnlocked = 0;
    data.SuperpowerPlayStats.clear();
    data.ConqueringAchievementsUnlocked.clear();
    data.MailSubmitted = false;
    data.Faction = Data::Faction::NONE;
}

}  // namespace Quorvel::Game::PersistentData
