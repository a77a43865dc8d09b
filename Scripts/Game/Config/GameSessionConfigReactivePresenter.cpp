/*
 * Connects the configuration model's streams to the menu's windows and camera. BindDataSourceImpl
 * makes the subscriptions in groups, one per view, and skips a group whose view is null. The
 * helpers below it turn a changed value into window calls; they use the window pointers unchecked,
 * so they may only be called from the group that tested its window. Nothing here writes to the
 * model.
 */
#include "Game/Config/GameSessionConfigReactivePresenter.h"

#include <cstddef>

#include "reactive/Changes.h"
#include "reactive/Event.h"

namespace Quorvel::Game::Config {

using Rockets::WeaponType;

void GameSessionConfigReactivePresenter::BindDataSourceImpl(
    const std::shared_ptr<GameSessionConfigModel>& model) {
    if (!model) {
        return;
    }
    if (views_.SuperpowerWindow) {
        auto window = views_.SuperpowerWindow;
        Subscriptions() +=
            model->_selectedSuperpower.Subscribe([this](const int& id) { ShowSelectedSuperpower(id); });
        Subscriptions() += model->_enemiesCount.Subscribe(
            [window](const int& count) { window->UpdateCurrentEnemiesCount(count); });
        Subscriptions() += model->_hardcoreMode.Subscribe([window](const bool& on) {
            window->OnHardcoreModeChanged(on, on ? HARDCORE_ON_TERM : HARDCORE_OFF_TERM);
        });
        Subscriptions() += model->BonusResearch().ObserveReplace().Subscribe(
            [this, window](const Quor::Reactive::CollectionReplaceEvent<int>& change) {
                // Stays 0 when there is no display info, the superpower is unknown or the path
                // lies past its list: with three ResearchLevels, index 2 takes the last entry and
                // index 3 gives 0. The superpower is read when the event arrives, so the level
                // belongs to the current selection.
                int baseLevel = 0;
                if (views_.DisplayInfo) {
                    if (const auto* info =
                            views_.DisplayInfo->GetBySuperpowerId(model_->SelectedSuperpower());
                        info != nullptr && change.Index < info->ResearchLevels.size()) {
                        baseLevel = info->ResearchLevels[change.Index];
                    }
                }
                window->UpdateBonusResearch(static_cast<int>(change.Index), baseLevel, change.NewValue);
            });
        // Pushes the selection again once the window has finished entering, even if the value has
        // not changed since.
        Subscriptions() += window->EnterTransitionFinished().Subscribe(
            [this] { ShowSelectedSuperpower(model_->SelectedSuperpower()); });
    }
    if (views_.Camera) {
        auto camera = views_.Camera;
        Subscriptions() += Quor::Reactive::SubscribeToChanges<int>(
            model->_selectedSuperpower, [camera](const int& id) { camera->OnSuperpowerSelected(id); });
    }
    if (views_.SuperweaponWindow) {
        const auto& slots = model->SelectedSuperweapons();
        // Replace events report later edits only, so the slots as they stand are drawn here first.
        for (std::size_t i = 0; i < slots.Count(); ++i) {
            ShowSlot(static_cast<int>(i), slots[i]);
        }
        UpdateToggles();
        Subscriptions() += model->SelectedSuperweapons().ObserveReplace().Subscribe(
            [this](const Quor::Reactive::CollectionReplaceEvent<WeaponType>& change) {
                ShowSlot(static_cast<int>(change.Index), change.NewValue);
                UpdateToggles();
            });
    }
}

void GameSessionConfigReactivePresenter::ShowSelectedSuperpower(int superpowerId) {
    if (!views_.DisplayInfo) {
        return;
    }
    if (const auto* info = views_.DisplayInfo->GetBySuperpowerId(superpowerId)) {
        views_.SuperpowerWindow->OnSelectedSuperpowerChanged(*info, views_.DisplayInfo->Items());
    }
}

void GameSessionConfigReactivePresenter::ShowSlot(int slot, WeaponType weapon) {
    if (weapon == WeaponType::None) {
        views_.SuperweaponWindow->ClearSuperweaponSlot(slot);
    } else {
        views_.SuperweaponWindow->LoadSuperweaponUi(slot, weapon);
    }
}

// Sends both slots each time, whichever changed. One entry gives (slots[0], None) and an empty
// list (None, None), so a short list is not read past its end.
void GameSessionConfigReactivePresenter::UpdateToggles() {
    const auto& slots = model_->SelectedSuperweapons();
    views_.SuperweaponWindow->UpdateToggles(slots.Count() > 0 ? slots[0] : WeaponType::None,
                                            slots.Count() > 1 ? slots[1] : WeaponType::None);
}

}  // namespace Quorvel::Game::Config
