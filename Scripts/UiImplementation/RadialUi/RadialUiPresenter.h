#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Match/IGameSession.h"
#include "GlobeInput/IRadialMenu.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::UiImplementation::RadialUi {

class RadialUiView;

// The radial menu as the match's interaction states see it: it opens the ring over the last
// selected nation with the options the selection allows, and while it is open follows the
// selected nations' commands (an option appears or goes as it becomes possible or not).
class RadialUiPresenter final : public GlobeInput::IRadialMenu, public Quor::Reactive::IDisposable {
public:
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>;

    RadialUiPresenter(std::weak_ptr<RadialUiView> view, std::shared_ptr<SessionStorage> sessionStorage);
    ~RadialUiPresenter() override { Dispose(); }

    void SetVisibility(bool isVisible) override;
    void LockRings() override;
    void HideRings() override;
    void Refresh();
    void Dispose() override;

    std::size_t HookedNations() const { return hooked_.size(); }

private:
    struct Hook {
        std::shared_ptr<Nations::INation> Nation;
        std::vector<std::pair<std::shared_ptr<Quor::MVRP::Command::ICommand>, Quor::Reactive::HandlerId>>
            Commands;
        std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> QuickDefend;
        Quor::Reactive::HandlerId QuickDefendId{};
    };

    void Attach(const std::shared_ptr<Game::Session::IGameSession>& session);
    void RefreshAvailableActions();
    void HookNation(const std::shared_ptr<Nations::INation>& nation);
    void UnhookNation(const Nations::INation* nation);
    static void Unhook(Hook& hook);

    std::weak_ptr<RadialUiView> view_;
    std::shared_ptr<SessionStorage> sessionStorage_;
    std::shared_ptr<Game::Session::IGameSession> session_;
    std::vector<std::string> actionsCache_;
    Quor::Reactive::CompositeDisposable subscriptions_;
    Quor::Reactive::Subscription waiting_;
    std::vector<Hook> hooked_;
    bool isVisible_ = false;
};

}  // namespace Quorvel::UiImplementation::RadialUi
