#pragma once

#include <memory>
#include <string_view>

#include "Research/Data/ResearchTreeNode.h"

namespace Quorvel::Research::Data {

// Questions about the authored research tree.
class IResearchLibrary {
public:
    virtual ~IResearchLibrary() = default;
    // Null for an id the tree lacks.
    virtual std::shared_ptr<ResearchTreeNode> GetResearch(std::string_view name) const = 0;
    virtual bool NodeExists(std::string_view name) const = 0;
    // True for an existing node of the SuperWeapon path.
    virtual bool IsSuperweaponResearch(std::string_view name) const = 0;
};

}  // namespace Quorvel::Research::Data
