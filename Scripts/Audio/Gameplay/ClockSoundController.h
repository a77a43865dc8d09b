#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "UiSystem/Framework/IUiController.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Audio {

// The ticking clock under the windows that stop the match (pause, research, diplomacy,
// options): it starts when the first of them has entered and stops when the last open one
// has left, so one window leaving does not silence it under another.
class ClockSoundController final : public Quor::Reactive::IDisposable {
public:
    ClockSoundController(std::function<void()> startTicking, std::function<void()> stopTicking,
                         const std::vector<std::shared_ptr<UiSystem::IUiController>>& windowsWithClock);

    int OpenWindows() const { return open_; }
    void Dispose() override;

private:
    struct Watch {
        bool Open = false;
    };

    std::function<void()> startTicking_;
    std::function<void()> stopTicking_;
    std::vector<std::unique_ptr<Watch>> watches_;
    std::vector<Quor::Reactive::Subscription> subscriptions_;
    int open_ = 0;
};

}  // namespace Quorvel::Audio
