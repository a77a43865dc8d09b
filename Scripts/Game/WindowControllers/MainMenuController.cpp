/*
 * Gives the main menu window its commands: one opens the superpower selection, one continues the
 * saved match, and one does so after an advertisement. Both ways of continuing end in
 * ContinueGame, which fills the current configuration with the camera position and the saved text
 * and starts the game with it. Window, advertisements, save access and camera position are
 * optional, and each is checked before use.
 */
#include "Game/WindowControllers/MainMenuController.h"

#include <utility>

#include "logging/QuorLog.h"

namespace Quorvel::Game::WindowControllers {

using Utilities::Logging::QuorLog;

// The commands and callbacks hold a plain pointer to this controller, so it must stay alive for as
// long as they can be run.
MainMenuController::MainMenuController(std::shared_ptr<UiSystem::MenuWindows::IMainMenuWindow> window,
                                       std::shared_ptr<ConfigStorage> configs,
                                       std::function<glm::vec3()> menuCameraPosition,
                                       std::shared_ptr<GameSaveAccess> gameSave,
                                       std::shared_ptr<Application::IApplicationController> application,
                                       std::shared_ptr<Ads::IAdsCommandFactory> ads,
                                       std::shared_ptr<QuorCamera::ICameraController> camera,
                                       std::function<bool()> saveSetAside)
    : window_(std::move(window)),
      configs_(std::move(configs)),
      menuCameraPosition_(std::move(menuCameraPosition)),
      gameSave_(std::move(gameSave)),
      application_(std::move(application)),
      saveSetAside_(std::move(saveSetAside)) {
    startGame_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] {
        if (window_) {
            window_->GoToWindow(SUPERPOWER_SELECTION_WINDOW);
        }
    });
    // The second function is the command's condition. It reads the save whenever it is asked, so
    // it follows a save that appears or disappears later.
    continueGame_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { ContinueGame(); },
                                                                   [this] { return HasSavedMatch(); });
    if (ads) {
        Ads::AdsCallbacks callbacks;
        callbacks.AdsFinish = [this](Ads::AdsFinishStatus) { ContinueGame(); };
        watchAds_ = ads->Create(Analytics::AnalyticsEventID::AdsContinueGame, std::move(callbacks));
    }
    if (window_) {
        window_->SetStartGameCommand(startGame_);
        window_->SetContinueGameCommand(continueGame_);
        // Null when there is no advertisement factory; the window is given the value either way.
        window_->SetWatchAdsCommand(watchAds_);
        window_->SetCameraController(std::move(camera));
        window_->SetUnreadableSaveCheck([this] { return SavedMatchUnreadable(); });
    }
}

bool MainMenuController::HasSavedMatch() const {
    return gameSave_ && gameSave_->Read().HasSavedMatch();
}

void MainMenuController::ContinueGame() {
    // Both checks come before the first write, so a refused continue leaves the configuration
    // unchanged and undisposed.
    auto config = configs_->Value();
    if (!config) {
        QuorLog::Error("There is no match configuration to continue with");
        return;
    }
    if (!HasSavedMatch()) {
        QuorLog::Warning("There is no saved match to continue");
        return;
    }
    // Without a position function the configuration keeps the camera position it has.
    if (menuCameraPosition_) {
        config->SetCameraPosition(menuCameraPosition_());
    }
    config->SetGameSave(gameSave_->Read().Base64GameData);
    application_->StartGame(config);
    // Disposed last, because StartGame has to receive the configuration while it is still live.
    config->Dispose();
}

}  // namespace Quorvel::Game::WindowControllers
