#pragma once

#include <string>

#include "PersistentData/IResetCheats.h"
#include "PersistentData/PersistentProgressionData.h"
#include "persistent-data/Managers/PersistentDataManagerOf.h"

namespace Quorvel::Game::PersistentData {

class ProgressionDataManager final
    : public Quorvel::PersistentData::Managers::PersistentDataManagerOf<PersistentProgressionData>,
      public Development::Cheats::IResetProgressCheat {
public:
    const std::string& ContainerId() const override;
    // Counters 0, flags false, empty lists, no faction.
    PersistentProgressionData CreateEmpty() const override;
    // Counters 0, flags false, faction "NONE", lists emptied.
    void ClearData() override;
    // Clears the record and deletes its file.
    void ResetProgress() override { RequestDataRemoval(); }
};

}  // namespace Quorvel::Game::PersistentData
