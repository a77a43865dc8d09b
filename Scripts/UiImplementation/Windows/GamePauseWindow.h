#pragma once

#include <memory>
#include <string>

#include "UiImplementation/ConfirmationGroup.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/IGameWindow.h"
#include "analytics/IAnalyticsApi.h"

namespace Quorvel::UiImplementation {

// The window shown while the match is paused ("Pause"): resume, restart and leave (the last two
// behind the yes/no confirmation) and the key bindings.
class GamePauseWindow final : public UiSystem::WindowControllerBase,
                              public IScreenOperations,
                              public UiSystem::IGamePauseWindow {
public:
    // The screen manager the confirmations go through; `analytics` may be none (nothing is
    // reported).
    void Construct(std::weak_ptr<UiSystem::UiManager> uiManager,
                   std::shared_ptr<Analytics::IAnalyticsApi> analytics) {
        uiManager_ = std::move(uiManager);
        analytics_ = std::move(analytics);
    }

    const std::string& WindowId() const override { return Id(); }
    void SetUnpauseGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        unpauseGameCommand_ = std::move(command);
    }
    void SetExitCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        exitCommand_ = std::move(command);
    }
    void SetRestartCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        restartCommand_ = std::move(command);
    }

    // The resume button: reports the resume, then ends the pause.
    void Unpause();
    void OpenRestartConfirmation();
    void OpenExitConfirmation();
    void ShowKeyRebind();

    // "Unpause", "OpenRestartConfirmation", "OpenExitConfirmation", "ShowKeyRebind", and the
    // window operations.
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AwakeImpl() override;
    void OnHide() override;

private:
    static void Run(const std::shared_ptr<Quor::MVRP::Command::ICommand>& command) {
        if (command) {
            command->Execute();
        }
    }

    std::shared_ptr<const ConfirmationProperties> restartProperties_;
    std::shared_ptr<const ConfirmationProperties> exitProperties_;
    std::weak_ptr<UiSystem::UiManager> uiManager_;
    std::shared_ptr<Analytics::IAnalyticsApi> analytics_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> unpauseGameCommand_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> restartCommand_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> exitCommand_;
};

}  // namespace Quorvel::UiImplementation
