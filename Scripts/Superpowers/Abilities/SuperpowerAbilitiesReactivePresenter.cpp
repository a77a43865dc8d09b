/*
 * Connects a container of abilities to the view and the hotkey monitor if it belongs to the
 * superpower selected in the session. Binding either shows the container at once or waits for its
 * Initialized event. Both ways end in Show, which fills the buttons and then registers shortcuts
 * that lead to each ability's Use.
 */
#include "Superpowers/Abilities/SuperpowerAbilitiesReactivePresenter.h"

#include <utility>

#include "Hotkeys/ConfigurableCommand.h"

namespace Quorvel::Superpowers::Abilities {

SuperpowerAbilitiesReactivePresenter::SuperpowerAbilitiesReactivePresenter(
    const std::shared_ptr<SuperpowerAbilitiesModel>& model, std::shared_ptr<SessionStorage> session,
    std::shared_ptr<ISuperpowerAbilitiesView> view, std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeyMonitor)
    : ReactivePresenter(model),
      session_(std::move(session)),
      view_(std::move(view)),
      hotkeyMonitor_(std::move(hotkeyMonitor)) {}

void SuperpowerAbilitiesReactivePresenter::BindDataSourceImpl(
    const std::shared_ptr<SuperpowerAbilitiesModel>& model) {
    const auto sessionModel = session_ ? session_->Value() : nullptr;
    const auto& description = sessionModel ? sessionModel->GameSessionDescription() : nullptr;
    // With superpower 3 selected, a container of superpower 5 stops here, and so does one bound
    // while there is no session or description.
    if (!model || !description || description->SelectedSuperpower() != model->SuperpowerId()) {
        return;
    }
    // A container that is already filled has raised its event, so subscribing now would miss it.
    if (model->IsInitialized()) {
        Show(*model);
    } else {
        initialized_ =
            model->Initialized().Subscribe([this](ISuperpowerAbilities& abilities) { Show(abilities); });
    }
}

void SuperpowerAbilitiesReactivePresenter::Show(ISuperpowerAbilities& abilities) {
    // Ends the wait, so a later raise does not show the abilities again through this subscription.
    initialized_.Dispose();
    if (view_) {
        view_->DravelCommand(abilities.Dravel());
        view_->ScanCommand(abilities.Scan());
        view_->Superweapon1Command(abilities.Superweapon1());
        view_->Superweapon2Command(abilities.Superweapon2());
    }
    // Checked apart from the view, so shortcuts work without buttons and buttons without
    // shortcuts.
    if (!hotkeyMonitor_) {
        return;
    }
    const auto shortcut = [this](Hotkeys::HotkeyAction action, const std::shared_ptr<IAbility>& ability) {
        // The monitor keeps the command; the ability is held weakly so the shortcut keeps no
        // match model alive.
        std::weak_ptr<IAbility> weak = ability;
        hotkeyMonitor_->RegisterCommand(action, Hotkeys::HotkeyGroup::Game,
                                        std::make_shared<Hotkeys::ConfigurableCommand>([weak] {
                                            // Locking fails for a null or destroyed ability, and
                                            // the shortcut then does nothing; a successful lock
                                            // keeps the ability alive through Use.
                                            if (const auto held = weak.lock()) {
                                                held->Use();
                                            }
                                        }));
    };
    shortcut(Hotkeys::HotkeyAction::Dravel, abilities.Dravel());
    shortcut(Hotkeys::HotkeyAction::Scan, abilities.Scan());
    shortcut(Hotkeys::HotkeyAction::FirstSuperweapon, abilities.Superweapon1());
    shortcut(Hotkeys::HotkeyAction::SecondSuperweapon, abilities.Superweapon2());
}

}  // namespace Quorvel::Superpowers::Abilities
