/*
 * Ties a superpower's research to its scan: availability is read from the superpower's effects and
 * watched until it turns true, and executing passes the superpower's id to the scan service.
 */
#include "Ability/ScanCommand.h"

#include <utility>

namespace Quorvel::Ability {

ScanCommand::ScanCommand(std::shared_ptr<Superpowers::ISuperpower> superpower,
                         std::shared_ptr<ScanAbilityService> scanService)
    : superpower_(std::move(superpower)), scanService_(std::move(scanService)), isAvailable_(Researched()) {
    if (!isAvailable_) {
        blackboard_ = superpower_->Effects().ValueModified().Subscribe([this](auto&) {
            isAvailable_ = Researched();
            if (isAvailable_) {
                // Once true, isAvailable_ is not read again from the effects, so later changes
                // there do not take it back.
                blackboard_.Dispose();
                NotifyCanExecuteChanged();
            }
        });
    }
}

bool ScanCommand::Researched() const {
    return superpower_->Effects().Get<bool>("TacticalHighlight");
}

void ScanCommand::ExecuteImpl() {
    if (superpower_->StaticData()) {
        scanService_->Execute(superpower_->StaticData()->SuperpowerId());
    }
}

}  // namespace Quorvel::Ability
