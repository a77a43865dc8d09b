#pragma once

#include <string>
#include <vector>

#include "Research/ResearchType.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/ReactiveProperty.h"

namespace Quorvel::Research::Data {

class ResearchLibrary;

// What a research is worth to a computer opponent.
struct ResearchValue {
    float Offense = 0.0f;
    float Defense = 0.0f;
    float Production = 0.0f;
};

// One research of a superpower's tree: researchable once every requirement is researched,
// and no longer once it is researched itself.
class ResearchTreeNode final : public Quor::Reactive::IDisposable {
public:
    ResearchTreeNode(std::string id, std::string description, ResearchType type, int level, int buttonId,
                     ResearchValue value, std::vector<std::string> requirements);
    ResearchTreeNode(const ResearchTreeNode&) = delete;
    ResearchTreeNode& operator=(const ResearchTreeNode&) = delete;

    const std::string& Id() const { return id_; }
    const std::string& Description() const { return description_; }
    ResearchType Type() const { return type_; }
    // The level on its path; for a superweapon research the slot it researches.
    int Level() const { return level_; }
    int ButtonId() const { return buttonId_; }
    const ResearchValue& Value() const { return value_; }
    const std::vector<std::string>& Requirements() const { return requirements_; }

    Quor::Reactive::ReactiveProperty<bool>& IsResearched() { return isResearched_; }
    Quor::Reactive::ReactiveProperty<bool>& CanBeResearched() { return canBeResearched_; }

    // False once researched, or while a requirement is missing from the library or not researched.
    bool CheckDependencies() const;
    // Keeps CanBeResearched up to date from the node's own flag and its requirements' flags.
    // The library owns the node and disposes it, which ends these subscriptions.
    void StartObservingDependencies(const ResearchLibrary& library);

    void Dispose() override;

private:
    std::string id_;
    std::string description_;
    ResearchType type_;
    int level_;
    int buttonId_;
    ResearchValue value_;
    std::vector<std::string> requirements_;
    Quor::Reactive::ReactiveProperty<bool> isResearched_{false};
    Quor::Reactive::ReactiveProperty<bool> canBeResearched_{false};
    const ResearchLibrary* library_ = nullptr;
    Quor::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Quorvel::Research::Data
