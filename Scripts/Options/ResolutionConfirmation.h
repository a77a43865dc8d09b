#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Frame/Routine.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Label.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Options {

// The panel that asks the player to keep a new resolution: it counts down the seconds left
// (the term's "{0}"), and the ok or deny button, or the end of the countdown (as deny), closes it
// and runs the matching action. Inactive except during a countdown. Main thread only.
class ResolutionConfirmation {
public:
    struct Authored {
        float DefaultTimeout = 10.0f;
        // A term whose text holds "{0}" for the seconds left.
        std::string Term;
    };

    ResolutionConfirmation(std::weak_ptr<Engine::GameObject> panel, std::weak_ptr<Engine::UI::Label> text,
                           Authored authored,
                           std::shared_ptr<const Engine::Localization::LocalizationManager> localization);
    ~ResolutionConfirmation();
    ResolutionConfirmation(const ResolutionConfirmation&) = delete;
    ResolutionConfirmation& operator=(const ResolutionConfirmation&) = delete;

    void Init(std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher);
    // A negative timeout is the authored default.
    void Show(std::function<void()> onOk, std::function<void()> onDeny, float timeout);
    void OnOk();
    void OnDeny();
    bool IsShown() const;

private:
    Engine::Routine Countdown(float remaining);
    void Close(bool confirmed);

    std::weak_ptr<Engine::GameObject> panel_;
    std::weak_ptr<Engine::UI::Label> text_;
    Authored authored_;
    std::shared_ptr<const Engine::Localization::LocalizationManager> localization_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher_;
    std::int64_t countdown_ = -1;
    std::function<void()> onOk_;
    std::function<void()> onDeny_;
};

}  // namespace Quorvel::Options
