#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Nations/INation.h"

namespace Quorvel::Research {

// What the research command needs of the match's interaction: the nations the player has
// selected, and where a started research is reported (as the button the player clicked).
class IResearchSelection {
public:
    virtual ~IResearchSelection() = default;
    virtual std::vector<std::shared_ptr<Nations::INation>> SelectedNations() const = 0;
    virtual void OnResearchStarted(const std::string& research) = 0;
};

}  // namespace Quorvel::Research
