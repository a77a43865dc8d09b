#pragma once

#include <memory>
#include <string>

#include "Game/Ending/GameEndingProperties.h"
#include "UITools/CommandSelectable.h"
#include "UiImplementation/Announcements/AnnouncementBanner.h"
#include "UiImplementation/Announcements/AnnouncementView.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/IEndingWindows.h"
#include "UiSystem/IGameEndingView.h"
#include "engine/Localization/LocalizationManager.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine::UI {
class Image;
class Label;
}  // namespace Quorvel::Engine::UI

namespace Quorvel::UITools {
class IconLibrary;
}

namespace Quorvel::UiImplementation {

// The hidden message on the ending window: the message with its unrevealed letters as symbols,
// and the note of the letter a win just revealed.
class HiddenMessageWidget final : public UiSystem::IHiddenMessageView {
public:
    struct Parts {
        std::weak_ptr<Engine::GameObject> UnlockMessageParent;
        Engine::UI::Label* LetterText = nullptr;
        Engine::UI::Label* MessageText = nullptr;
    };
    HiddenMessageWidget() = default;
    explicit HiddenMessageWidget(Parts parts) : parts_(std::move(parts)) {}

    void ShowLetterUnlocked(int count) override;
    void HideUnlockMessage(int count) override;
    void UpdateHiddenMessage(int count);

private:
    Parts parts_;
};

// A statistics row: its number and its bar.
struct TextSliderPair {
    Engine::UI::Label* Text = nullptr;
    Engine::UI::Image* FillImage = nullptr;
    void SetValue(long long value, float fraction) const;
};

// The window of a lost or won match ("Ending"): the result, the hardcore badge, the player's
// superpower and its enemies, the three statistics rows, the time played, the share of
// achievements unlocked, the hidden message, a banner for the superpowers the match unlocked, the
// advertisement for one more letter, and the restart and exit buttons.
class GameEndingWindow final : public UiSystem::WindowController<Game::Ending::GameEndingProperties>,
                               public IScreenOperations,
                               public UiSystem::IEndingWindow,
                               public UiSystem::IGameEndingView,
                               public Announcements::IAnnouncementBannerOwner {
public:
    struct Parts {
        Engine::UI::Image* CountryIcon = nullptr;
        Engine::UI::Label* Superpower = nullptr;
        Engine::UI::Label* EnemyCount = nullptr;
        Engine::UI::Label* ResultText = nullptr;
        TextSliderPair NationsDestroyed;
        TextSliderPair Casualties;
        TextSliderPair MegatonsUsed;
        Engine::UI::Label* TimePlayedText = nullptr;
        Engine::UI::Label* UnlockText = nullptr;
        std::weak_ptr<Engine::GameObject> HardcoreBadge;
        // Localized: the unlock text with {0}, the win and lose texts.
        std::string UnlockedString;
        std::string WinText;
        std::string LoseText;
        std::weak_ptr<UITools::CommandButton> WatchAdsButton;
        HiddenMessageWidget HiddenMessage;
        std::weak_ptr<Announcements::AnnouncementView> Banner;
        std::weak_ptr<Engine::GameObject> MenuParent;
        std::weak_ptr<Engine::GameObject> WhiteoutImage;
    };
    GameEndingWindow(Parts parts, std::shared_ptr<Engine::Localization::LocalizationManager> localization,
                     std::shared_ptr<const UITools::IconLibrary> icons)
        : parts_(std::move(parts)), localization_(std::move(localization)), icons_(std::move(icons)) {}

    // IEndingWindow
    void SetExitCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        exitCommand_ = std::move(command);
    }
    void SetRestartCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        restartCommand_ = std::move(command);
    }
    void Close() override { WindowController::Close(); }

    // IGameEndingView
    void ShowStatistics(const UiSystem::EndingStatistics& statistics) override;
    void SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override;
    UiSystem::IHiddenMessageView* HiddenMessage() override { return &parts_.HiddenMessage; }
    Quor::Reactive::Event<>& Entered() override { return entered_; }
    Quor::Reactive::Event<>& Exited() override { return exited_; }

    std::weak_ptr<Announcements::AnnouncementView> AnnouncementBanner() const override {
        return parts_.Banner;
    }
    const Parts& Widgets() const { return parts_; }

    // The exit button runs the exit command; the restart button closes the window, then restarts.
    void Exit();
    void Restart();
    // "Exit", "Restart", and the window operations.
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnPropertiesSet() override;

private:
    std::string Translate(const std::string& term) const;

    Parts parts_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    std::shared_ptr<const UITools::IconLibrary> icons_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> exitCommand_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> restartCommand_;
    Quor::Reactive::Event<> entered_;
    Quor::Reactive::Event<> exited_;
    Quor::Reactive::Subscription enterFinished_;
    Quor::Reactive::Subscription exitFinished_;
};

// The true-ending window ("TrueEnding"): reveals its authored text; a click anywhere shows the
// whole text at once (once); the back button appears when the text is revealed, forced or not.
class TrueEndingWindow final : public UiSystem::WindowControllerBase,
                               public IScreenOperations,
                               public UiSystem::ITrueEndingWindow,
                               public Announcements::IAnnouncementBannerOwner {
public:
    static constexpr float INSTANT_ANIMATION_SPEED = 1000.0f;

    struct Parts {
        std::weak_ptr<Engine::GameObject> BackButton;
        UITools::TextReveal* Text = nullptr;
        std::weak_ptr<Announcements::AnnouncementView> Banner;
    };
    explicit TrueEndingWindow(Parts parts) : parts_(std::move(parts)) {}

    void SetExitCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        exitCommand_ = std::move(command);
    }
    std::weak_ptr<Announcements::AnnouncementView> AnnouncementBanner() const override {
        return parts_.Banner;
    }

    // A click anywhere on the window.
    void ForceFinish();
    // The back button: closes the window, then runs the exit command.
    void Back();
    bool IsForceFinished() const { return isForceFinished_; }
    float AnimationSpeed() const { return animationSpeed_; }
    const Parts& Widgets() const { return parts_; }
    // "ForceFinish", "Back", and the window operations.
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnHide() override;

private:
    void OnEntered();
    void OnRevealFinished();

    Parts parts_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> exitCommand_;
    Quor::Reactive::Subscription enterFinished_;
    Quor::Reactive::Subscription revealFinished_;
    float animationSpeed_ = 1.0f;
    bool isForceFinished_ = false;
};

}  // namespace Quorvel::UiImplementation
