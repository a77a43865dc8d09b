#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PersistentData/TutorialStepId.h"
#include "UITools/CommandSelectable.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiImplementation/Windows/MainMenu/NewsletterMainMenu.h"
#include "UiImplementation/Windows/MainMenu/SocialHub.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/MenuWindows/IMainMenuWindow.h"
#include "engine/Localization/LocalizationManager.h"
#include "reactive/Subscription.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::UiImplementation {

// The title screen ("MainMenu"): a new match, continuing the saved match (shown only while
// there is one, behind a camera zoom or an advertisement), the tutorial slides, the other menu
// windows and quitting. Its match commands come from the main-menu controller. Every show
// re-evaluates the continue button, the advertisement decoration and the achievements line;
// becoming the current window with a saved match asks for the tutorial sequence at `Load`.
class MainMenuWindow final : public UiSystem::WindowControllerBase,
                             public UiSystem::MenuWindows::IMainMenuWindow,
                             public IScreenOperations,
                             public IUsesScreenManager {
public:
    using ICommand = Quor::MVRP::Command::ICommand;

    // Authored values of the template.
    struct Settings {
        float ZoomTime = 1.0f;
        float ZoomDistance = 5.0f;
        // A term whose text holds "{0}" for the achievements percentage.
        std::string UnlockTerm;
        std::vector<Tutorial::TutorialStepId> TutorialSteps;
        // Nodes shown only while an advertisement can stand before continuing.
        std::vector<std::string> AdsScaffolding;
        // The window shown for a menu window this build does not have yet.
        std::string PlaceholderWindow = "Placeholder";
    };
    struct Services {
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Dispatcher;
        // Asks for a tutorial sequence (shown once ever; nothing when unset).
        std::function<void(Tutorial::TutorialStepId)> TriggerTutorial;
        // The achievements progress, 0..1 (0 when unset).
        std::function<float()> AchievementsProgress;
        std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
        std::function<void()> Quit;
        // The platform's URL opener for the hub's links (true when it took the address).
        std::function<bool(const std::string&)> OpenUrl{};
    };

    MainMenuWindow(Settings settings, Services services)
        : settings_(std::move(settings)), services_(std::move(services)) {}

    // Finds the authored nodes (throws ScreenNodeMissing).
    void BindNodes(Engine::GameObject& root);

    void SetStartGameCommand(std::shared_ptr<ICommand> command) override;
    void SetContinueGameCommand(std::shared_ptr<ICommand> command) override;
    void SetWatchAdsCommand(std::shared_ptr<ICommand> command) override;
    void SetCameraController(std::shared_ptr<QuorCamera::ICameraController> controller) override {
        camera_ = std::move(controller);
    }
    void SetUnreadableSaveCheck(std::function<bool()> check) override;
    std::shared_ptr<ICommand> ContinueGameCommand() const override { return continue_; }
    void SetCheatUnlockAllCommand(std::shared_ptr<ICommand> command) override {
        cheatUnlockAll_ = std::move(command);
    }
    void SetCheatResetProgressCommand(std::shared_ptr<ICommand> command) override {
        cheatResetProgress_ = std::move(command);
    }
    void SetCheatFakeSaveGame(
        std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::string>> command) override {
        cheatFakeSave_ = std::move(command);
    }
    void UnlockAll() override;
    void ResetProgress() override;
    void CheatGameSave(const std::string& text) override;
    void GoToWindow(const std::string& windowId) override {
        UiSystem::WindowControllerBase::GoToWindow(windowId);
    }
    void SetScreenManager(const std::shared_ptr<UiSystem::UiManager>& manager) override;

    // The continue button: the advertisement when one can be watched, else the camera zoom
    // and then the continue command.
    void OnContinueClicked();
    void ShowTutorial();
    // Opens that window, or the placeholder while this build has no window of that id.
    void OpenMenuWindow(const std::string& windowId);
    void Refresh();
    // The hub below the menu (none when the template has no hub).
    void SetHub(std::unique_ptr<SocialHubView> hub);
    SocialHubView* Hub() const { return hub_.get(); }
    // The hub's compact sign-up (none when the template has none); the menu's scene starts it.
    void SetNewsletter(std::unique_ptr<NewsletterMainMenu> panel);
    NewsletterMainMenu* Newsletter() const { return newsletter_.get(); }
    // Opens the listed page of that id.
    bool OpenLink(const std::string& linkId);

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void OnHierarchyChanged() override;
    void OnDestroyImpl() override;

private:
    bool CanContinue() const { return continue_ && continue_->CanExecute(); }
    void OnCanWatchAdsChanged();
    void FollowAds(bool follow);

    Settings settings_;
    Services services_;
    std::weak_ptr<UiSystem::UiManager> manager_;
    std::shared_ptr<ICommand> continue_;
    std::shared_ptr<ICommand> watchAds_;
    Quor::Reactive::HandlerId adsFollowing_ = 0;
    std::shared_ptr<QuorCamera::ICameraController> camera_;
    std::function<bool()> unreadableSave_;
    std::shared_ptr<ICommand> cheatUnlockAll_;
    std::shared_ptr<ICommand> cheatResetProgress_;
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::string>> cheatFakeSave_;
    std::weak_ptr<UITools::CommandButton> startButton_;
    Engine::GameObject* continueButton_ = nullptr;
    Engine::GameObject* unlockText_ = nullptr;
    Engine::GameObject* saveNotice_ = nullptr;
    std::vector<Engine::GameObject*> adsScaffolding_;
    Quor::Reactive::Subscription windowChanged_;
    std::unique_ptr<SocialHubView> hub_;
    std::unique_ptr<NewsletterMainMenu> newsletter_;
};

}  // namespace Quorvel::UiImplementation
