#pragma once

#include <memory>

#include "Game/Session/ISession.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "Superpowers/Abilities/ISuperpowerAbilitiesView.h"
#include "Superpowers/Abilities/SuperpowerAbilitiesModel.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superpowers::Abilities {

// Hands the local superpower's four abilities to the game window's buttons and to their
// shortcuts in the game's hotkey group, once the container is initialized. Other
// superpowers' containers touch neither.
class SuperpowerAbilitiesReactivePresenter final
    : public Quor::MVRP::Presenter::ReactivePresenter<SuperpowerAbilitiesModel> {
public:
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>;

    // The view and the monitor may be missing (a match without its window).
    SuperpowerAbilitiesReactivePresenter(const std::shared_ptr<SuperpowerAbilitiesModel>& model,
                                         std::shared_ptr<SessionStorage> session,
                                         std::shared_ptr<ISuperpowerAbilitiesView> view,
                                         std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeyMonitor);

    void BindDataSourceImpl(const std::shared_ptr<SuperpowerAbilitiesModel>& model) override;

protected:
    void DisposeImpl() override { initialized_.Dispose(); }

private:
    void Show(ISuperpowerAbilities& abilities);

    std::shared_ptr<SessionStorage> session_;
    std::shared_ptr<ISuperpowerAbilitiesView> view_;
    std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeyMonitor_;
    Quor::Reactive::Subscription initialized_;
};

}  // namespace Quorvel::Superpowers::Abilities
