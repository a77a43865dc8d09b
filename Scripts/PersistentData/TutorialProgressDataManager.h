/*
 * Manages the record of passed tutorial pages: the base class holds the live record, and this
 * class supplies its name, its blank form and its reset, which the cheat interface also reaches.
 */
#pragma once

#include <string>

#include "PersistentData/IResetCheats.h"
#include "PersistentData/TutorialProgress.h"
#include "persistent-data/Managers/PersistentDataManagerOf.h"

namespace Quorvel::Game::PersistentData {

class TutorialProgressDataManager final
    : public Quorvel::PersistentData::Managers::PersistentDataManagerOf<Tutorial::TutorialProgress>,
      public Development::Cheats::IResetTutorialCheat {
public:
    const std::string& ContainerId() const override;
    Tutorial::TutorialProgress CreateEmpty() const override { return Tutorial::TutorialProgress(); }
    // Empties the live record in place, leaving it equal to a new one.
    void ClearData() override { ConcreteData.PassedSteps.clear(); }
    // Clears the record and deletes its file.
    void ResetTutorial() override { RequestDataRemoval(); }
};

}  // namespace Quorvel::Game::PersistentData
