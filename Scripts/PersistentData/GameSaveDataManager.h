/*
 * Fits the generic record manager to PersistentGameSave by naming its container, making a blank
 * record and clearing the held one.
 */
#pragma once

#include <string>

#include "PersistentData/PersistentGameSave.h"
#include "persistent-data/Managers/PersistentDataManagerOf.h"

namespace Quorvel::Game::PersistentData {

// The saved match. Written only with WriteImmediate.
class GameSaveDataManager final
    : public Quorvel::PersistentData::Managers::PersistentDataManagerOf<PersistentGameSave> {
public:
    const std::string& ContainerId() const override;
    PersistentGameSave CreateEmpty() const override { return PersistentGameSave(); }
    // Only this member is reset; the record object stays in place.
    void ClearData() override { ConcreteData.Base64GameData.reset(); }
};

}  // namespace Quorvel::Game::PersistentData
