#pragma once

#include <string_view>

#include "Research/Effects/ResearchEffect.h"

namespace Quorvel::Research::Data {

// The effect each research writes on its superpower's blackboard.
class IResearchEffectsReader {
public:
    virtual ~IResearchEffectsReader() = default;
    // Null for a research without an "Effects" row.
    virtual const Effects::ResearchEffect* Get(std::string_view research) const = 0;
};

}  // namespace Quorvel::Research::Data
