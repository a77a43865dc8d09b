/*
 * Supplies the fixed name under which the tutorial progress container is known.
 */
#include "PersistentData/TutorialProgressDataManager.h"

namespace Quorvel::Game::PersistentData {

const std::string& TutorialProgressDataManager::ContainerId() const {
    static const std::string id = "TutorialProgress";
    return id;
}

}  // namespace Quorvel::Game::PersistentData
