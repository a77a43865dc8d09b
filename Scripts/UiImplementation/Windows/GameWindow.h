#pragma once

#include <memory>
#include <string>

#include "Diplomacy/IDiplomacyTrigger.h"
#include "Superpowers/Abilities/ISuperpowerAbilitiesView.h"
#include "UITools/CommandSelectable.h"
#include "UiImplementation/Announcements/AnnouncementView.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiImplementation/Widgets/AbilityButton.h"
#include "UiImplementation/Widgets/DiplomacyWidgets.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/IGameWindow.h"
#include "reactive/Subscription.h"

namespace Quorvel::UiImplementation {

// The in-game HUD ("Game"): the four ability buttons, the pause button, the fast-forward toggle
// with its indicator, the diplomacy button and the pact summary. A passive view: the match hands
// it the commands and abilities it shows.
class GameWindow final : public UiSystem::WindowControllerBase,
                         public IScreenOperations,
                         public UiSystem::IGameWindow,
                         public Superpowers::Abilities::ISuperpowerAbilitiesView,
                         public Diplomacy::IDiplomacyTrigger {
public:
    struct Parts {
        std::string NextWindowId;
        std::weak_ptr<DravelButton> Dravel;
        std::weak_ptr<AbilityButton> Scan;
        std::weak_ptr<SuperweaponButton> Superweapon1;
        std::weak_ptr<SuperweaponButton> Superweapon2;
        std::weak_ptr<Engine::UI::Button> Diplomacy;
        std::weak_ptr<UITools::CommandToggle> FastForward;
        std::weak_ptr<Engine::GameObject> FastForwardPanel;
        std::weak_ptr<DiplomacySummaryWidget> Summary;
        // The two announcement banners (none when the template has no such node).
        std::weak_ptr<Announcements::AnnouncementView> RegularAnnouncement;
        std::weak_ptr<Announcements::AnnouncementView> MajorAnnouncement;
    };
    explicit GameWindow(Parts parts) : parts_(std::move(parts)) {}

    // IGameWindow
    void SetFastForwardCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override;
    void ShowFastForwardView(bool show) override;
    void SetPauseGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        pauseGameCommand_ = std::move(command);
    }
    const std::shared_ptr<Quor::MVRP::Command::ICommand>& PauseGameCommand() const {
        return pauseGameCommand_;
    }

    // ISuperpowerAbilitiesView
    void DravelCommand(std::shared_ptr<Superpowers::Abilities::IAbility> ability) override;
    void ScanCommand(std::shared_ptr<Superpowers::Abilities::IAbility> ability) override;
    void Superweapon1Command(std::shared_ptr<Superpowers::Abilities::IAbility> ability) override;
    void Superweapon2Command(std::shared_ptr<Superpowers::Abilities::IAbility> ability) override;

    // IDiplomacyTrigger: the diplomacy button executes only the last command given (and is shown
    // once it has one).
    void SetDiplomacyCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override;

    // The pause button.
    void PauseGame();
    // Opens the next window.
    void Continue();
    DiplomacySummaryWidget* SummaryWidget() const { return parts_.Summary.lock().get(); }
    const Parts& Widgets() const { return parts_; }

    // "PauseGame", "Continue", and the window operations.
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AwakeImpl() override;

private:
    Parts parts_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> pauseGameCommand_;
    Quor::Reactive::Subscription diplomacyClicked_;
};

}  // namespace Quorvel::UiImplementation
