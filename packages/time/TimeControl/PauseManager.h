#pragma once

#include <memory>
#include <vector>

#include "time/TimeControl/IPause.h"

namespace Quor::QuorTime::TimeControl {

// Sets the pause flag of every registered pausable, in registration order. A pausable
// registered twice is set twice and must be removed twice.
class PauseManager final : public IPause {
public:
    PauseManager() = default;
    explicit PauseManager(std::vector<std::shared_ptr<IPausable>> pausables)
        : pausables_(std::move(pausables)) {}

    void Pause() override { SetAll(true); }
    void Unpause() override { SetAll(false); }
    void AddPausable(std::shared_ptr<IPausable> pausable) override {
        pausables_.push_back(std::move(pausable));
    }
    void RemovePausable(const std::shared_ptr<IPausable>& pausable) override;

    const std::vector<std::shared_ptr<IPausable>>& Pausables() const { return pausables_; }

private:
    void SetAll(bool paused);
    std::vector<std::shared_ptr<IPausable>> pausables_;
};

}  // namespace Quor::QuorTime::TimeControl
