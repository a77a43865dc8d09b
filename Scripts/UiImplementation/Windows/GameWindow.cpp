/*
 * Connects the in-game controls to the commands and abilities handed in from outside. Most setters
 * pass their argument straight to a widget and keep no copy, so a call made while that widget is
 * missing has no later effect. The pause command and the diplomacy click subscription are the
 * exceptions, held by the window itself.
 */
#include "UiImplementation/Windows/GameWindow.h"

namespace Quorvel::UiImplementation {

void GameWindow::AwakeImpl() {
    // Off, the indicator hidden, until the first fast-forward; the diplomacy widgets wait for a
    // diplomacy to fill them.
    ShowFastForwardView(false);
    // Hidden here and shown again by SetDiplomacyCommand once it receives a command.
    if (auto button = parts_.Diplomacy.lock(); button && button->HasGameObject()) {
        button->GetGameObject().SetActive(false);
    }
    if (auto summary = parts_.Summary.lock(); summary && summary->HasGameObject()) {
        summary->GetGameObject().SetActive(false);
    }
}

void GameWindow::SetFastForwardCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
    if (auto toggle = parts_.FastForward.lock()) {
        toggle->Init(std::move(command));
    }
}

void GameWindow::ShowFastForwardView(bool show) {
    if (auto toggle = parts_.FastForward.lock()) {
        if (auto* control = toggle->Selectable()) {
            // Set without notifying, because this only mirrors the state: a notification would
            // count as a change of the toggle and could run the fast-forward command again.
            control->SetIsOnWithoutNotify(show);
        }
    }
    if (auto panel = parts_.FastForwardPanel.lock()) {
        panel->SetActive(show);
    }
}

void GameWindow::DravelCommand(std::shared_ptr<Superpowers::Abilities::IAbility> ability) {
    if (auto button = parts_.Dravel.lock()) {
        button->Init(std::move(ability));
    }
}

void GameWindow::ScanCommand(std::shared_ptr<Superpowers::Abilities::IAbility> ability) {
    if (auto button = parts_.Scan.lock()) {
        button->Init(std::move(ability));
    }
}

void GameWindow::Superweapon1Command(std::shared_ptr<Superpowers::Abilities::IAbility> ability) {
    if (auto button = parts_.Superweapon1.lock()) {
        button->Init(std::move(ability));
    }
}

void GameWindow::Superweapon2Command(std::shared_ptr<Superpowers::Abilities::IAbility> ability) {
    if (auto button = parts_.Superweapon2.lock()) {
        button->Init(std::move(ability));
    }
}

// A null command withdraws diplomacy: the button is hidden and no click handler remains.
void GameWindow::SetDiplomacyCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
    auto button = parts_.Diplomacy.lock();
    if (!button) {
        return;
    }
    // The old handler goes first, so after a second call one click runs only the newer command.
    diplomacyClicked_.Dispose();
    if (button->HasGameObject()) {
        button->GetGameObject().SetActive(command != nullptr);
    }
    if (command) {
        // The handler holds its own shared pointer, which keeps the command alive as long as the
        // subscription does.
        diplomacyClicked_ = button->Clicked().Subscribe([command] { command->Execute(); });
    }
}

void GameWindow::PauseGame() {
    if (pauseGameCommand_) {
        pauseGameCommand_->Execute();
    }
}

// The target is the window id given with the parts at construction.
void GameWindow::Continue() {
    GoToWindow(parts_.NextWindowId);
}

bool GameWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeOperation(*this, operation, argument,
                           {{"PauseGame", &GameWindow::PauseGame}, {"Continue", &GameWindow::Continue}});
}

}  // namespace Quorvel::UiImplementation
