#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UiSystem/Framework/UiManager.h"
#include "engine/Scene/Component.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::UiImplementation {

// The menu's first window: 0.1 s after the menu starts, the intro window (unless it has played
// in this run) or else the main window; nothing when a match was started in that time.
class ShowWindowOnStart final : public Engine::Component {
public:
    struct Services {
        std::shared_ptr<UiSystem::UiManager> UiManager;
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Dispatcher;
        // Whether a match was started meanwhile (its start hides the screens; none reopens).
        std::function<bool()> MatchStarted{};
    };
    // `find` gives the application's services when the menu starts (nothing: no window opens).
    ShowWindowOnStart(std::string mainWindowId, std::function<Services()> find)
        : mainWindowId_(std::move(mainWindowId)), find_(std::move(find)) {}

    static constexpr float START_DELAY = 0.1f;

protected:
    void Start() override;

private:
    void OpenFirstWindow(UiSystem::UiManager& manager) const;

    std::string mainWindowId_;
    std::function<Services()> find_;
};

}  // namespace Quorvel::UiImplementation
