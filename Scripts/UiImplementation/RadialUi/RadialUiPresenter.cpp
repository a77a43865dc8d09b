/*
 * Keeps the view's list of actions in step with the selected nations. Once a session is attached,
 * each nation entering the selection has its commands watched, and a change in whether one can
 * execute leads to Refresh, which asks the session for the actions again and passes them on. The
 * view is held weakly and locked at each use, so calls do nothing to it once it is gone. Hooks
 * must be undone through Unhook before they are erased, because the commands hold callbacks that
 * capture this presenter.
 */
#include "UiImplementation/RadialUi/RadialUiPresenter.h"

#include <algorithm>

#include "UiImplementation/RadialUi/RadialUiView.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::UiImplementation::RadialUi {

using Quor::Reactive::CollectionAddEvent;
using Quor::Reactive::CollectionRemoveEvent;

RadialUiPresenter::RadialUiPresenter(std::weak_ptr<RadialUiView> view,
                                     std::shared_ptr<SessionStorage> sessionStorage)
    : view_(std::move(view)), sessionStorage_(std::move(sessionStorage)) {
    // Without storage no session is ever attached, and the view is given empty lists.
    if (!sessionStorage_) {
        return;
    }
    if (auto session = sessionStorage_->Value()) {
        Attach(session);
        return;
    }
    waiting_ = sessionStorage_->Added().Subscribe(
        [this](const std::shared_ptr<Game::Session::IGameSession>& session) {
            waiting_ = {};
            Attach(session);
        });
}

void RadialUiPresenter::Attach(const std::shared_ptr<Game::Session::IGameSession>& session) {
    session_ = session;
    auto& selection = session_->SelectedNations();
    subscriptions_.Add(selection.ObserveAdd().Subscribe(
        [this](const CollectionAddEvent<std::shared_ptr<Nations::INation>>& e) { HookNation(e.Value); }));
    subscriptions_.Add(selection.ObserveRemove().Subscribe(
        [this](const CollectionRemoveEvent<std::shared_ptr<Nations::INation>>& e) {
            UnhookNation(e.Value.get());
        }));
    subscriptions_.Add(selection.ObserveReset().Subscribe([this](const Quor::Reactive::Unit&) {
        for (auto& hook : hooked_) {
            Unhook(hook);
        }
        hooked_.clear();
    }));
    // Nations selected before the subscriptions above are hooked by hand. HookNation ignores one
    // it already has, so overlap with an add event does no harm.
    for (const auto& nation : selection) {
        HookNation(nation);
    }
}

void RadialUiPresenter::HookNation(const std::shared_ptr<Nations::INation>& nation) {
    // A second hook for the same nation would refresh twice per change, and UnhookNation, which
    // removes only the first match, would leave it behind.
    if (!nation ||
        std::any_of(hooked_.begin(), hooked_.end(), [&](const Hook& h) { return h.Nation == nation; })) {
        return;
    }
    Hook hook;
    hook.Nation = nation;
    const auto watch = [&](std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
        if (command) {
            const auto id =
                command->SubscribeCanExecuteChanged([this](Quor::MVRP::Command::ICommand&) { Refresh(); });
            // The id is stored beside its command because unsubscribing needs both. The command is
            // moved only after the subscription has been made on it.
            hook.Commands.emplace_back(std::move(command), id);
        }
    };
    watch(nation->AttackCommand());
    watch(nation->ExpandCommand());
    watch(nation->BuildCommand());
    // Kept outside the list because this command is subscribed and unsubscribed through
    // differently named methods.
    if (auto defend = nation->QuickDefendCommand()) {
        hook.QuickDefend = defend;
        hook.QuickDefendId =
            defend->SubscribeToCanExecuteChanged([this](Quor::MVRP::Command::ICommand&) { Refresh(); });
    }
    hooked_.push_back(std::move(hook));
}

void RadialUiPresenter::Unhook(Hook& hook) {
    for (auto& [command, id] : hook.Commands) {
        command->UnsubscribeCanExecuteChanged(id);
    }
    // Emptying the list and resetting the pointer below make a second Unhook of the same hook do
    // nothing.
    hook.Commands.clear();
    if (hook.QuickDefend) {
        hook.QuickDefend->UnsubscribeFromCanExecuteChanged(hook.QuickDefendId);
        hook.QuickDefend.reset();
    }
}

void RadialUiPresenter::UnhookNation(const Nations::INation* nation) {
    auto it =
        std::find_if(hooked_.begin(), hooked_.end(), [&](const Hook& h) { return h.Nation.get() == nation; });
    if (it != hooked_.end()) {
        Unhook(*it);
        hooked_.erase(it);
    }
}

void RadialUiPresenter::RefreshAvailableActions() {
    // The buffer is reused between calls and must be emptied first; without a session the view
    // then receives an empty list.
    actionsCache_.clear();
    if (session_) {
        session_->GetAvailableActions(actionsCache_);
    }
    if (auto view = view_.lock()) {
        view->UpdateAvailableActions(actionsCache_);
    }
}

void RadialUiPresenter::SetVisibility(bool isVisible) {
    isVisible_ = isVisible;
    // The list goes to the view before it is shown, so the ring opens with current actions.
    RefreshAvailableActions();
    auto view = view_.lock();
    if (!view) {
        return;
    }
    const Nations::INation* shown = nullptr;
    if (session_ && session_->SelectedNations().Count() > 0) {
        // The last nation in the selection is the one shown: with three selected, index 2. With
        // none the view gets null.
        shown = session_->SelectedNations()[session_->SelectedNations().Count() - 1].get();
    }
    view->SetVisibility(isVisible, shown);
}

void RadialUiPresenter::LockRings() {
    if (auto view = view_.lock()) {
        view->BlockClosingRings();
    }
}

void RadialUiPresenter::HideRings() {
    if (auto view = view_.lock()) {
        view->HideRings();
    }
}

void RadialUiPresenter::Refresh() {
    // The list is passed on even while the menu is hidden; only the view's own refresh depends on
    // visibility.
    RefreshAvailableActions();
    if (isVisible_) {
        if (auto view = view_.lock()) {
            view->Refresh();
        }
    }
}

void RadialUiPresenter::Dispose() {
    // The subscriptions end before the hooks are undone, so no session or nation can add a hook
    // during the loop.
    waiting_ = {};
    subscriptions_.Dispose();
    for (auto& hook : hooked_) {
        Unhook(hook);
    }
    hooked_.clear();
}

}  // namespace Quorvel::UiImplementation::RadialUi
