#include "time/TimeControl/PauseManager.h"

#include <algorithm>

namespace Quor::QuorTime::TimeControl {

void PauseManager::SetAll(bool paused) {
    // The count is read on every step: a pausable added by one of these calls is reached too.
    for (std::size_t i = 0; i < pausables_.size(); ++i) {
        // Copied: a pausable that removes itself must not pull the object from under the call.
        auto pausable = pausables_[i];
        pausable->SetIsPaused(paused);
    }
}

void PauseManager::RemovePausable(const std::shared_ptr<IPausable>& pausable) {
    auto it = std::find(pausables_.begin(), pausables_.end(), pausable);
    if (it != pausables_.end()) {
        pausables_.erase(it);
    }
}

}  // namespace Quor::QuorTime::TimeControl
