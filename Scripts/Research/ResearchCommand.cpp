/*
 * Starts the research named by Value on the selected nations that have no activity. The first one
 * makes the job and later ones join it through StartResearch, so three idle nations end as one job
 * at speed 3.
 */
#include "Research/ResearchCommand.h"

#include <algorithm>

namespace Quorvel::Research {

bool ResearchCommand::CanExecute() {
    const auto local = controller_->LocalSuperpower();
    if (!local || !selection_ || !controller_->IsResearchAvailable(Value, *local)) {
        return false;
    }
    const auto selected = selection_->SelectedNations();
    return std::any_of(selected.begin(), selected.end(),
                       [](const auto& nation) { return nation && !nation->Activity(); });
}

void ResearchCommand::ExecuteImpl() {
    const std::string research = Value;
    const bool superweapon = controller_->IsSuperweaponResearch(research);
    for (const auto& nation : selection_->SelectedNations()) {
        // A busy nation keeps what it is doing.
        if (!nation || nation->Activity()) {
            continue;
        }
        const auto action = controller_->StartResearch(nation, research);
        if (!action) {
            return;
        }
        // A superweapon research leaves its nations idle. For other researches this gives joining
        // nations their activity, which StartResearch sets only when it makes the job.
        if (!superweapon) {
            nation->SetActivity(action);
        }
    }
    selection_->OnResearchStarted(research);
}

}  // namespace Quorvel::Research
