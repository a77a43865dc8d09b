/*
 * Routes each add or remove event to the commands listed under the country it concerns. Join lists
 * a command under the neighbours of its nation's country, and Leave follows the same adjacency to
 * take it out, so both need the same graph id. An arrival ends a candidate and a departure
 * restores it. The lists hold plain pointers, so a command has to leave before it is destroyed, as
 * ExpandCommand::Dispose does.
 */
#include "Expanding/ExpandCandidateWatch.h"

#include <algorithm>
#include <utility>

#include "Expanding/ExpandCommand.h"

namespace Quorvel::Expanding {

ExpandCandidateWatch::ExpandCandidateWatch(
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>> nations,
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IExpansion>> expansions,
    std::shared_ptr<const Globe::IGlobeInfo> globe)
    : nations_(std::move(nations)), expansions_(std::move(expansions)), globe_(std::move(globe)) {}

ExpandCandidateWatch::~ExpandCandidateWatch() {
    Dispose();
}

// Joins after this do nothing, but Leave still works, so commands may be disposed later than the
// watch.
void ExpandCandidateWatch::Dispose() {
    disposed_ = true;
    storageEvents_.Dispose();
}

void ExpandCandidateWatch::Join(ExpandCommand& command, int graphId) {
    if (disposed_) {
        return;
    }
    // Set once and not reset, so the four handlers are subscribed a single time however many
    // commands join.
    if (!watching_) {
        watching_ = true;
        storageEvents_.Add(nations_->Added().Subscribe(
            [this](const std::shared_ptr<Nations::INation>& n) { OnTaken(n->GraphId()); }));
        storageEvents_.Add(nations_->Removed().Subscribe(
            [this](const std::shared_ptr<Nations::INation>& n) { OnFreed(n->GraphId()); }));
        storageEvents_.Add(expansions_->Added().Subscribe(
            [this](const std::shared_ptr<IExpansion>& e) { OnTaken(e->TargetCountryId()); }));
        storageEvents_.Add(expansions_->Removed().Subscribe(
            [this](const std::shared_ptr<IExpansion>& e) { OnFreed(e->TargetCountryId()); }));
    }
    for (const int neighbour : globe_->Graph().Adjacent(graphId)) {
        if (neighbour < 0) {
            continue;
        }
        // Grows to the highest neighbour met: id 7 on an empty table makes eight slots, 0 to 7.
        if (static_cast<std::size_t>(neighbour) >= byCountry_.size()) {
            byCountry_.resize(static_cast<std::size_t>(neighbour) + 1);
        }
        // Comparing with the last entry is enough, because a repeat within this call finds the
        // command still at the back.
        auto& listeners = byCountry_[static_cast<std::size_t>(neighbour)];
        // A neighbour listed twice is heard once.
        if (listeners.empty() || listeners.back().command != &command) {
            listeners.push_back(Listener{&command});
        }
    }
}

void ExpandCandidateWatch::Leave(const ExpandCommand& command, int graphId) {
    for (const int neighbour : globe_->Graph().Adjacent(graphId)) {
        Listeners* listeners = ListenersOf(neighbour);
        if (listeners == nullptr) {
            continue;
        }
        auto it = std::find_if(listeners->begin(), listeners->end(),
                               [&command](const Listener& l) { return l.command == &command; });
        // Also the normal outcome for the second pass over a neighbour listed twice.
        if (it == listeners->end()) {
            continue;
        }
        if (walks > 0) {
            // Nothing moves under a walk: the place is closed up once the walks end.
            it->command = nullptr;
            holed_.push_back(neighbour);
        } else {
            listeners->erase(it);
        }
    }
}

ExpandCandidateWatch::Listeners* ExpandCandidateWatch::ListenersOf(int graphId) {
    if (graphId < 0 || static_cast<std::size_t>(graphId) >= byCountry_.size()) {
        return nullptr;
    }
    return &byCountry_[static_cast<std::size_t>(graphId)];
}

template <class Tell>
void ExpandCandidateWatch::TellNeighbours(int graphId, Tell tell) {
    Listeners* listeners = ListenersOf(graphId);
    if (listeners == nullptr || listeners->empty()) {
        return;
    }
    // Those who join meanwhile stand after `count`; the list may grow, so it is indexed afresh.
    const std::size_t count = listeners->size();
    // While this object lives, `walks` is above zero and Leave only nulls entries, so the indices
    // below `count` stay valid.
    const Quor::Reactive::detail::ListWalk walk(*this);
    for (std::size_t i = 0; i < count; ++i) {
        // A join made inside `tell` may resize byCountry_ itself, so the `listeners` pointer must
        // not be used in this loop.
        if (ExpandCommand* command = byCountry_[static_cast<std::size_t>(graphId)][i].command) {
            tell(*command);
        }
    }
}

void ExpandCandidateWatch::DropLeft() {
    // A country may stand here several times; after its first pass there is nothing left to erase.
    for (const int holed : holed_) {
        std::erase_if(byCountry_[static_cast<std::size_t>(holed)],
                      [](const Listener& l) { return l.command == nullptr; });
    }
    holed_.clear();
}

void ExpandCandidateWatch::OnTaken(int graphId) {
    TellNeighbours(graphId, [graphId](ExpandCommand& command) { command.RemoveCandidate(graphId); });
}

void ExpandCandidateWatch::OnFreed(int graphId) {
    TellNeighbours(graphId, [graphId](ExpandCommand& command) { command.AddCandidate(graphId); });
}

}  // namespace Quorvel::Expanding
