/*
 * Keeps the two flags of a research in step. StartObservingDependencies stores the library, sets
 * the starting state and subscribes to flag changes; the callbacks use CheckDependencies to decide
 * whether the node can be researched. It has to run after the library has indexed all its nodes.
 */
#include "Research/Data/ResearchTreeNode.h"

#include <utility>

#include "Research/Data/ResearchLibrary.h"

namespace Quorvel::Research::Data {

ResearchTreeNode::ResearchTreeNode(std::string id, std::string description, ResearchType type, int level,
                                   int buttonId, ResearchValue value, std::vector<std::string> requirements)
    : id_(std::move(id)),
      description_(std::move(description)),
      type_(type),
      level_(level),
      buttonId_(buttonId),
      value_(value),
      requirements_(std::move(requirements)) {}

// A node without requirements passes at once. With requirements, but before a library is set, the
// answer is false.
bool ResearchTreeNode::CheckDependencies() const {
    if (isResearched_.Value()) {
        return false;
    }
    for (const auto& requirement : requirements_) {
        const auto node = library_ ? library_->GetResearch(requirement) : nullptr;
        if (!node || !node->IsResearched().Value()) {
            return false;
        }
    }
    return true;
}

void ResearchTreeNode::StartObservingDependencies(const ResearchLibrary& library) {
    // Set first, because CheckDependencies finds the requirements through it.
    library_ = &library;
    subscriptions_.Add(isResearched_.Subscribe([this](const bool researched) {
        if (researched) {
            canBeResearched_.SetValue(false);
        }
    }));
    if (CheckDependencies()) {
        canBeResearched_.SetValue(true);
        return;
    }
    for (const auto& requirement : requirements_) {
        if (const auto node = library.GetResearch(requirement)) {
            // Any change rechecks the whole list: with two requirements, the first one researched
            // still gives false and the second gives true.
            subscriptions_.Add(node->IsResearched().Subscribe(
                [this](bool) { canBeResearched_.SetValue(CheckDependencies()); }));
        }
    }
}

void ResearchTreeNode::Dispose() {
    subscriptions_.Dispose();
    isResearched_.Dispose();
    canBeResearched_.Dispose();
}

}  // namespace Quorvel::Research::Data
