/*
 * Declares the presenter that ties one configuration model to a set of optional views. The base
 * class holds the model and the subscriptions, while this class adds the views and the binding
 * between them.
 */
#pragma once

#include <memory>

#include "Game/Config/GameSessionConfigModel.h"
#include "QuorCamera/ISuperpowerSelectionCamera.h"
#include "UiSystem/MenuWindows/ISuperpowerSelectionDisplayInfo.h"
#include "UiSystem/MenuWindows/ISuperpowerSelectionWindow.h"
#include "UiSystem/MenuWindows/ISuperweaponSelectionWindow.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Game::Config {

// Mirrors one configuration into the superpower and superweapon selection windows and turns
// the menu camera. Whatever is missing (no windows headless) is left out.
class GameSessionConfigReactivePresenter final
    : public Quor::MVRP::Presenter::ReactivePresenter<GameSessionConfigModel> {
public:
    struct Views {
        std::shared_ptr<UiSystem::MenuWindows::ISuperpowerSelectionWindow> SuperpowerWindow;
        std::shared_ptr<UiSystem::MenuWindows::ISuperweaponSelectionWindow> SuperweaponWindow;
        std::shared_ptr<QuorCamera::ISuperpowerSelectionCamera> Camera;
        // Shows nothing by itself: it supplies base research levels and items for
        // SuperpowerWindow, and is read only when that window is set.
        std::shared_ptr<const UiSystem::MenuWindows::ISuperpowerSelectionDisplayInfo> DisplayInfo;
    };

    static constexpr const char* HARDCORE_ON_TERM = "Tabellenblatt1/08_TM_On";
    static constexpr const char* HARDCORE_OFF_TERM = "Tabellenblatt1/08_TM_Off";

    // The base is built before views_, and BindDataSourceImpl reads views_, so binding has to wait
    // until construction is complete.
    GameSessionConfigReactivePresenter(const std::shared_ptr<GameSessionConfigModel>& model, Views views)
        : ReactivePresenter(model), views_(std::move(views)) {}

    void BindDataSourceImpl(const std::shared_ptr<GameSessionConfigModel>& model) override;

private:
    void ShowSelectedSuperpower(int superpowerId);
    void ShowSlot(int slot, Rockets::WeaponType weapon);
    void UpdateToggles();

    Views views_;
};

}  // namespace Quorvel::Game::Config
