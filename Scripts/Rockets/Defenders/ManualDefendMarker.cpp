/*
 * On every loop tick this gathers what the defence service reports for the nations still alive,
 * and applies the difference from the previous tick to the session's target list. Enable adds a
 * nation and subscribes to the loop. DisableAll empties the nations, the session list and both
 * buffers before it unsubscribes, so a later Enable starts from nothing.
 */
#include "Rockets/Defenders/ManualDefendMarker.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Rockets::Defenders {

ManualDefendMarker::ManualDefendMarker(std::shared_ptr<IDefenseService> service,
                                       std::shared_ptr<SessionStorage> sessions,
                                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : service_(std::move(service)), sessions_(std::move(sessions)), loop_(std::move(loop)) {}

ManualDefendMarker::~ManualDefendMarker() {
    loop_->Detach(*this);
}

void ManualDefendMarker::Enable(const std::shared_ptr<Nations::INation>& defendNation) {
    nations_.push_back(defendNation);
    loop_->Subscribe(*this);
}

void ManualDefendMarker::DisableAll() {
    nations_.clear();
    if (const auto session = sessions_->Value()) {
        session->PossibleDefendTargets().Clear();
    }
    // The buffers go together with the session's list. If previous_ survived, targets found again
    // after the next Enable would count as already marked and would not be added.
    found_.clear();
    previous_.clear();
    loop_->Unsubscribe(*this);
}

void ManualDefendMarker::OnUpdate(float) {
    found_.clear();
    for (const auto& weak : nations_) {
        if (const auto nation = weak.lock(); nation && !nation->IsDisposing()) {
            service_->GetPossibleTargetsNonAlloc(*nation, found_);
        }
    }
    const auto session = sessions_->Value();
    if (!session) {
        return;
    }
    auto& marked = session->PossibleDefendTargets();
    const auto listed = [](const IDefenseService::OffenderList& list, const auto& target) {
        return std::find(list.begin(), list.end(), target) != list.end();
    };
    // With previous_ {A, B} and found_ {B, C}, this loop adds C, the next one removes A, and B is
    // left untouched.
    for (const auto& target : found_) {
        if (!listed(previous_, target)) {
            marked.Add(target);
        }
    }
    for (const auto& target : previous_) {
        if (!listed(found_, target)) {
            marked.Remove(target);
        }
    }
    previous_.assign(found_.begin(), found_.end());
}

void ManualDefendMarker::Dispose() {
    loop_->Detach(*this);
}

}  // namespace Quorvel::Rockets::Defenders
