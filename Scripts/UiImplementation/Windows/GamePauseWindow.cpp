/*
 * Runs the pause menu, in which resuming acts at once while restarting and leaving first open a
 * shared confirmation group. Both confirmations are prepared in AwakeImpl and handed to the screen
 * manager when their button is pressed. The manager is held weakly, so each use locks it first and
 * does nothing once it is gone.
 */
#include "UiImplementation/Windows/GamePauseWindow.h"

#include "UiSystem/Framework/WindowIDs.h"

namespace Quorvel::UiImplementation {

namespace {

const std::string CONFIRMATION(UiSystem::GroupIDs::CONFIRMATION);

}  // namespace

// The callbacks capture this window and read the command members only when the player answers, so
// commands may be set or replaced after this has run. The window must still exist when an answer
// arrives.
void GamePauseWindow::AwakeImpl() {
    const auto hideGroups = [this] {
        if (auto ui = uiManager_.lock()) {
            ui->HideAllGroups();
        }
    };
    restartProperties_ = std::make_shared<const ConfirmationProperties>(
        "Tabellenblatt1/08_TM_Restart", "Tabellenblatt1/08_TM_Yes", "Tabellenblatt1/08_TM_No",
        [this] {
            // The window is closed before the match resumes and restarts. Both yes answers end the
            // pause before their own command, so neither runs while the game is still paused.
            if (auto ui = uiManager_.lock()) {
                ui->CloseCurrentWindow();
            }
            Run(unpauseGameCommand_);
            Run(restartCommand_);
        },
        hideGroups);
    exitProperties_ = std::make_shared<const ConfirmationProperties>(
        "Tabellenblatt1/08_TM_Quit", "Tabellenblatt1/08_TM_Yes", "Tabellenblatt1/08_TM_No",
        [this] {
            Run(unpauseGameCommand_);
            Run(exitCommand_);
        },
        hideGroups);
}

void GamePauseWindow::OnHide() {
    // The confirmation never outlives the pause.
    if (auto ui = uiManager_.lock(); ui && ui->IsGroupOpen(CONFIRMATION)) {
        // Hidden only if open, since the window can also be hidden without a question pending.
        ui->HideGroup(CONFIRMATION);
    }
}

void GamePauseWindow::Unpause() {
    if (analytics_) {
        analytics_->TriggerEvent(Analytics::AnalyticsEventID::GameResume);
    }
    Run(unpauseGameCommand_);
}

void GamePauseWindow::OpenRestartConfirmation() {
    if (auto ui = uiManager_.lock()) {
        ui->ShowGroup(CONFIRMATION, restartProperties_);
    }
}

void GamePauseWindow::OpenExitConfirmation() {
    if (auto ui = uiManager_.lock()) {
        ui->ShowGroup(CONFIRMATION, exitProperties_);
    }
}

void GamePauseWindow::ShowKeyRebind() {
    if (auto ui = uiManager_.lock()) {
        ui->OpenWindow(std::string(UiSystem::WindowIDs::KEY_REBIND));
    }
}

bool GamePauseWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeOperation(*this, operation, argument,
                           {{"Unpause", &GamePauseWindow::Unpause},
                            {"OpenRestartConfirmation", &GamePauseWindow::OpenRestartConfirmation},
                            {"OpenExitConfirmation", &GamePauseWindow::OpenExitConfirmation},
                            {"ShowKeyRebind", &GamePauseWindow::ShowKeyRebind}});
}

}  // namespace Quorvel::UiImplementation
