/*
 * Supplies the fixed container id, kept in a static so the returned reference stays valid.
 */
#include "PersistentData/GameSaveDataManager.h"

namespace Quorvel::Game::PersistentData {

const std::string& GameSaveDataManager::ContainerId() const {
    static const std::string id = "GameSave";
    return id;
}

}  // namespace Quorvel::Game::PersistentData
