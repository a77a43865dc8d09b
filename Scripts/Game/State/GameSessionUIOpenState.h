#pragma once

#include <memory>
#include <string>

#include "Game/State/SelectNationState.h"
#include "Game/TimeManipulation/ITimeManipulationService.h"
#include "GlobeInput/IRadialMenu.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "Tutorial/ITutorialTrigger.h"

namespace Quorvel::Game::State {

// The radial menu is open over the selected nations, with the match slowed down.
class GameSessionUIOpenState final : public SelectNationState {
public:
    GameSessionUIOpenState(std::shared_ptr<TapInput> input, std::shared_ptr<OptionInput> uiInput,
                           std::shared_ptr<Hotkeys::IMultiselectReporter> multiselect,
                           std::shared_ptr<const Globe::IGlobeInfo> globe,
                           std::shared_ptr<MatchStorage> gameSessionStorage,
                           std::shared_ptr<SessionStorage> sessionStorage,
                           std::shared_ptr<Nations::INationsController> nationsController,
                           std::shared_ptr<GlobeInput::IRadialMenu> radialMenu,
                           std::shared_ptr<TimeManipulation::ITimeManipulationService> timeManipulation,
                           std::shared_ptr<Tutorial::ITutorialTrigger> tutorialTrigger,
                           std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeyMonitor);

    GameSessionStateType Type() const override { return GameSessionStateType::UIOpen; }
    void Enter() override;
    // Harmless when the state has already been left.
    void Exit() override;

protected:
    // Moves the menu to the tapped nation, or toggles it in or out of the selection.
    void ServeCountrySelection(Session::IGameSession& session,
                               const std::shared_ptr<Nations::INation>& selectedNation) override;
    void OnMultiselectChangedImpl(bool multiselectKeyPressed) override;
    // Clears the selection and returns to Idle.
    void OnFailed() override;

private:
    void OnOptionPassed(const std::string& option);
    // Runs the command on every selected nation that can; false when none could.
    template <class TakeAndRun>
    bool TryOnSelection(const TakeAndRun& takeAndRun);
    void ExitToIdle();
    // Without a radial menu (a match without its views) nothing is shown.
    void SetMenuVisibility(bool isVisible);

    std::shared_ptr<GlobeInput::IRadialMenu> radialMenu_;
    std::shared_ptr<TimeManipulation::ITimeManipulationService> timeManipulation_;
    std::shared_ptr<Tutorial::ITutorialTrigger> tutorialTrigger_;
    std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeyMonitor_;
    bool current_ = false;
};

}  // namespace Quorvel::Game::State
