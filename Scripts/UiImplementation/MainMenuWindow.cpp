/*
 * Drives the title screen: commands and checks handed in by setters decide which nodes are shown,
 * and named operations run them. BindNodes comes first, because the start command goes straight to
 * the button found there and is dropped without it. Refresh recomputes the continue button, save
 * notice, advertisement nodes and achievements line from the current state, skipping nodes not
 * bound yet. Destruction releases the hub, the panel and the subscriptions.
 */
#include "UiImplementation/MainMenuWindow.h"

#include <cmath>

#include <fmt/format.h>

#include "Tutorial/TutorialWindowProperties.h"
#include "UiImplementation/ScreenNodes.h"
#include "UiSystem/Framework/UiManager.h"
#include "engine/Frame/Routine.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using Utilities::Logging::QuorLog;

namespace {

constexpr const char* TUTORIAL_WINDOW = "Tutorial";
constexpr const char* KEY_REBIND_WINDOW = "KeyRebind";
constexpr const char* NEWSLETTER_WINDOW = "Newsletter";

// The camera zoom before a continue, then the continue itself, unless the window is gone.
Engine::Routine ZoomThenContinue(std::shared_ptr<QuorCamera::ICameraController> camera, float distance,
                                 float time, std::shared_ptr<Quor::MVRP::Command::ICommand> proceed) {
    if (camera) {
        camera->Zoom(distance, time);
    }
    // The wait lasts the full zoom time even without a camera. Parameters are taken by value, so
    // the coroutine's own frame holds the camera and the command until it resumes.
    co_yield Engine::WaitForSeconds{time};
    if (proceed) {
        proceed->Execute();
    }
}

}  // namespace

void MainMenuWindow::BindNodes(Engine::GameObject& root) {
    auto& start = RequiredNode(root, "StartGame");
    if (!start.GetComponent<Engine::UI::Button>()) {
        throw ScreenNodeMissing("its node StartGame is not a button");
    }
    startButton_ = WeakComponent(start.AddComponent<UITools::CommandButton>());
    continueButton_ = &RequiredNode(root, "Continue");
    unlockText_ = &RequiredNode(root, "UnlockText");
    saveNotice_ = &RequiredNode(root, "SaveNotice");
    for (const auto& name : settings_.AdsScaffolding) {
        adsScaffolding_.push_back(&RequiredNode(root, name));
    }
}

void MainMenuWindow::SetScreenManager(const std::shared_ptr<UiSystem::UiManager>& manager) {
    manager_ = manager;
    // The window is checked for null before its id is read. CanContinue is asked at the moment of
    // the change, so a continue command set later does not trigger the tutorial by itself.
    windowChanged_ = manager->WindowChanged().Subscribe([this](UiSystem::IWindowController* current) {
        if (current && current->Id() == Id() && CanContinue() && services_.TriggerTutorial) {
            services_.TriggerTutorial(Tutorial::TutorialStepId::Load);
        }
    });
}

void MainMenuWindow::SetStartGameCommand(std::shared_ptr<ICommand> command) {
    if (auto button = startButton_.lock()) {
        button->Init(std::move(command));
    }
}

void MainMenuWindow::SetContinueGameCommand(std::shared_ptr<ICommand> command) {
    // Nothing here subscribes to this command's changes, so a later change of its CanExecute shows
    // on the button only at the next Refresh.
    continue_ = std::move(command);
    Refresh();
}

// An id of 0 means no handler is attached. The old handler is removed first in either case, so
// following twice still leaves one; it captures this and must not outlive the window.
void MainMenuWindow::FollowAds(bool follow) {
    if (watchAds_ && adsFollowing_ != 0) {
        watchAds_->UnsubscribeCanExecuteChanged(adsFollowing_);
        adsFollowing_ = 0;
    }
    if (follow && watchAds_) {
        adsFollowing_ = watchAds_->SubscribeCanExecuteChanged([this](ICommand&) { OnCanWatchAdsChanged(); });
    }
}

void MainMenuWindow::SetWatchAdsCommand(std::shared_ptr<ICommand> command) {
    // The old command has to be unfollowed while watchAds_ still points to it; after the
    // assignment its handler id would be used on the wrong command.
    FollowAds(false);
    watchAds_ = std::move(command);
    FollowAds(true);
    OnCanWatchAdsChanged();
}

void MainMenuWindow::SetUnreadableSaveCheck(std::function<bool()> check) {
    unreadableSave_ = std::move(check);
    Refresh();
}

void MainMenuWindow::OnCanWatchAdsChanged() {
    const bool shown = watchAds_ && watchAds_->CanExecute() && CanContinue();
    for (auto* object : adsScaffolding_) {
        object->SetActive(shown);
    }
}

void MainMenuWindow::OnHierarchyChanged() {
    UiSystem::WindowControllerBase::OnHierarchyChanged();
    Refresh();
}

void MainMenuWindow::Refresh() {
    if (continueButton_) {
        continueButton_->SetActive(CanContinue());
    }
    if (saveNotice_) {
        saveNotice_->SetActive(unreadableSave_ && unreadableSave_());
    }
    OnCanWatchAdsChanged();
    if (unlockText_ && services_.Localization && !settings_.UnlockTerm.empty()) {
        const float progress = services_.AchievementsProgress ? services_.AchievementsProgress() : 0.0f;
        // Halves go to the even neighbour (the default rounding mode).
        const float percent = std::nearbyint(progress * 100.0f);
        // Clamped to 0..100: a progress of 0.375 gives 37.5 and then 38, 0.125 gives 12.5 and then
        // 12, and 1.2 gives 100. NaN and infinity become 0, since converting them to int is
        // undefined.
        const int shown =
            std::isfinite(percent) ? static_cast<int>(std::fmax(0.0f, std::fmin(percent, 100.0f))) : 0;
        const auto format = services_.Localization->GetTranslation(settings_.UnlockTerm);
        std::string text;
        // The pattern is translated text, known only at run time, so a malformed placeholder
        // throws here instead of failing the build, and the raw text is shown. With 38, "{0}%"
        // reads "38%".
        try {
            text = fmt::format(fmt::runtime(format), shown);
        } catch (const fmt::format_error&) {
            text = format;
        }
        ShowText(unlockText_, std::move(text));
    }
}

void MainMenuWindow::OnContinueClicked() {
    if (watchAds_ && watchAds_->CanExecute()) {
        watchAds_->Execute();
        return;
    }
    // Without a dispatcher no coroutine can run, so the match continues at once with neither zoom
    // nor wait.
    if (!services_.Dispatcher) {
        if (continue_) {
            continue_->Execute();
        }
        return;
    }
    services_.Dispatcher->Run(
        ZoomThenContinue(camera_, settings_.ZoomDistance, settings_.ZoomTime, continue_));
}

void MainMenuWindow::UnlockAll() {
    if (cheatUnlockAll_) {
        cheatUnlockAll_->Execute();
    }
}

void MainMenuWindow::ResetProgress() {
    if (cheatResetProgress_) {
        cheatResetProgress_->Execute();
    }
}

void MainMenuWindow::CheatGameSave(const std::string& text) {
    if (cheatFakeSave_) {
        cheatFakeSave_->Execute(text);
    }
}

void MainMenuWindow::ShowTutorial() {
    if (auto manager = manager_.lock()) {
        manager->OpenWindow(TUTORIAL_WINDOW,
                            std::make_shared<Tutorial::TutorialWindowProperties>(settings_.TutorialSteps));
    }
}

void MainMenuWindow::OpenMenuWindow(const std::string& windowId) {
    auto manager = manager_.lock();
    if (!manager) {
        return;
    }
    if (manager->IsUiRegistered(windowId)) {
        manager->OpenWindow(windowId);
        return;
    }
    QuorLog::Info("No window " + windowId + " in this build; the placeholder is shown");
    manager->OpenWindow(settings_.PlaceholderWindow);
}

// True means the name was recognised, not that something happened: a missing hub, panel or quit
// function is skipped silently, and OpenLink's own result is dropped. Names not listed here go to
// the shared window operations, whose answer is returned.
bool MainMenuWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    if (operation == "Continue") {
        OnContinueClicked();
    } else if (operation == "ShowTutorial") {
        ShowTutorial();
    } else if (operation == "ShowKeyRebind") {
        OpenMenuWindow(KEY_REBIND_WINDOW);
    } else if (operation == "ShowNewsletter") {
        OpenMenuWindow(NEWSLETTER_WINDOW);
    } else if (operation == "OpenWindow") {
        OpenMenuWindow(argument.is_string() ? argument.get<std::string>() : std::string());
    } else if (operation == "OpenLink") {
        OpenLink(argument.is_string() ? argument.get<std::string>() : std::string());
    } else if (operation == "ScrollToHub") {
        if (hub_) {
            hub_->ScrollToHub();
        }
    } else if (operation == "ScrollToTop") {
        if (hub_) {
            hub_->ScrollToTop();
        }
    } else if (operation == "SubmitNewsletter") {
        if (newsletter_) {
            newsletter_->TrySubmitMailAddress();
        }
    } else if (operation == "CloseNewsletter") {
        if (newsletter_) {
            newsletter_->CloseAll();
        }
    } else if (operation == "SuppressNewsletter") {
        if (newsletter_) {
            newsletter_->Suppress();
        }
    } else if (operation == "CloseGame") {
        if (services_.Quit) {
            services_.Quit();
        }
    } else {
        return InvokeWindowOperation(*this, operation, argument);
    }
    return true;
}

void MainMenuWindow::SetHub(std::unique_ptr<SocialHubView> hub) {
    hub_ = std::move(hub);
    if (hub_) {
        hub_->Start(*this);
    }
}

void MainMenuWindow::SetNewsletter(std::unique_ptr<NewsletterMainMenu> panel) {
    newsletter_ = std::move(panel);
    // The hub is tied to the panel only here, so SetHub has to come before SetNewsletter; a hub
    // set afterwards is started but does not follow the panel.
    if (hub_ && newsletter_) {
        hub_->FollowNewsletter(*newsletter_);
    }
}

bool MainMenuWindow::OpenLink(const std::string& linkId) {
    return OpenListedLink(SocialHubLinkList::Default(), linkId, services_.OpenUrl);
}

void MainMenuWindow::OnDestroyImpl() {
    // The hub goes before the panel because FollowNewsletter gave it a reference to the panel. The
    // two subscriptions are dropped as well, as their handlers capture this window.
    hub_.reset();
    newsletter_.reset();
    windowChanged_.Dispose();
    FollowAds(false);
}

}  // namespace Quorvel::UiImplementation
