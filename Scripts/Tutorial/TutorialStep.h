#pragma once

#include <string>

#include "PersistentData/TutorialStepId.h"

namespace Quorvel::Tutorial {

// One authored tutorial page: its texts are localization terms, its picture an image asset.
struct TutorialStep {
    TutorialStepId ID = TutorialStepId::Welcome;
    std::string TitleText;
    std::string DescriptionText;
    std::string Sprite;
};

}  // namespace Quorvel::Tutorial
