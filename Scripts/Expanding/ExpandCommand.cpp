/*
 * Keeps the set of neighbouring countries a nation might expand into and answers whether an
 * expansion can run now. The constructor fills the set and then joins the watch, which adds and
 * removes candidates from there on. The nation is held weakly, so the command does not keep it
 * alive.
 */
#include "Expanding/ExpandCommand.h"

#include <utility>

#include "reactive/Changes.h"

namespace Quorvel::Expanding {

ExpandCommand::ExpandCommand(std::shared_ptr<Countries::ICountryController> countries,
                             std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>> nations,
                             std::shared_ptr<ExpandCandidateWatch> watch,
                             std::shared_ptr<const Globe::IGlobeInfo> globe,
                             std::shared_ptr<IExpansionController> controller,
                             const std::shared_ptr<Nations::INation>& nation)
    : countries_(std::move(countries)),
      nations_(std::move(nations)),
      watch_(std::move(watch)),
      globe_(std::move(globe)),
      controller_(std::move(controller)),
      nation_(nation),
      nationRead_(nation.get()),
      graphId_(nation->GraphId()) {
    for (const int neighbour : globe_->Graph().Adjacent(graphId_)) {
        AddCandidate(neighbour);
    }
    // Goes through every nation, not just the near ones; an id that is no candidate is ignored by
    // RemoveCandidate.
    for (const auto& other : nations_->Entities()) {
        if (other) {
            RemoveCandidate(other->GraphId());
        }
    }
    if (watch_) {
        watch_->Join(*this, graphId_);
        watched_ = true;
    }
}

void ExpandCommand::AddCandidate(int graphId) {
    // A nation and an expansion can both leave the same country, so the same id may arrive twice.
    if (candidates_.Contains(graphId)) {
        return;
    }
    // Read before the new entry is made, as afterwards the set is no longer empty.
    const bool wasEmpty = candidates_.Empty();
    auto& watch = candidates_.At(graphId);
    if (auto country = countries_->GetCountry(graphId)) {
        watch += Quor::Reactive::SubscribeToChanges(
            country->GetProperty<Countries::CountryState>("State"),
            [this](const Countries::CountryState&) { NotifyCanExecuteChanged(); });
    }
    if (wasEmpty) {
        NotifyCanExecuteChanged();
    }
}

void ExpandCommand::RemoveCandidate(int graphId) {
    if (!candidates_.End(graphId)) {
        return;
    }
    if (candidates_.Empty()) {
        NotifyCanExecuteChanged();
    }
}

std::vector<int> ExpandCommand::Candidates() const {
    return candidates_.Keys();
}

bool ExpandCommand::IsAvailable() {
    // The loop runs over a separate vector, so changes to the set do not disturb it.
    for (const int id : Candidates()) {
        if (CanExecute(id)) {
            return true;
        }
    }
    return false;
}

bool ExpandCommand::CanExecute() {
    if (nation_.expired()) {
        return false;
    }
    const Nations::INation& nation = *nationRead_;
    // The action stored by ExecuteImpl counts as activity and blocks another expansion while it is
    // there.
    return !nation.IsDisposing() && !nation.Activity() && controller_->CanExpandTo(nation, Value);
}

void ExpandCommand::ExecuteImpl() {
    if (auto nation = nation_.lock()) {
        // The expansion is created inside Expand, before the nation holds the action.
        nation->SetActivity(controller_->Expand(nation, Value, nation->Owner()));
    }
}

void ExpandCommand::Dispose() {
    // The destructor calls Dispose again after an explicit call; the flag keeps Leave to one run.
    if (watched_) {
        watched_ = false;
        watch_->Leave(*this, graphId_);
    }
    candidates_.Clear();
}

}  // namespace Quorvel::Expanding
