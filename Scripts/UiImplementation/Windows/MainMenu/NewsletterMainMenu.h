#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "UiImplementation/NewsletterSignUp.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {
class GameObject;
}
namespace Quorvel::Engine::UI {
class Graphic;
class InputField;
class Toggle;
}  // namespace Quorvel::Engine::UI
namespace Quorvel::UiSystem {
class IUiController;
}

namespace Quorvel::UiImplementation {

// The hub's compact sign-up: an address and a side, shown in the menu until the player has
// signed up. It checks, blinks and signs up as the newsletter window does, but sends the
// address as typed with empty names, then shows the chosen side in its popup.
class NewsletterMainMenu {
public:
    struct Parts {
        std::weak_ptr<Engine::GameObject> Panel;
        std::weak_ptr<Engine::UI::InputField> MailText;
        std::weak_ptr<Engine::UI::Graphic> MailOutline;
        std::weak_ptr<Engine::UI::Toggle> WarToggle;
        std::weak_ptr<Engine::UI::Toggle> PeaceToggle;
        std::weak_ptr<Engine::GameObject> FactionSelectedPopup;
        std::weak_ptr<Engine::GameObject> BombImage;
        std::weak_ptr<Engine::GameObject> PeaceImage;
    };

    NewsletterMainMenu(Parts parts, NewsletterSignUp::Services services, NewsletterSignUp::Look look)
        : parts_(std::move(parts)), signUp_(std::move(services), look) {}

    // Takes the resting colours, shows or hides the panel, and follows the entries of the main
    // menu (to show it again) and of the game window (to offer it again after a suppression);
    // either window may be missing.
    void Start(UiSystem::IUiController* mainMenu, UiSystem::IUiController* game);

    void SetAddMailUnlocks(std::function<void()> grant) { signUp_.SetAddMailUnlocks(std::move(grant)); }

    bool IsFormValid();
    void TrySubmitMailAddress();
    // Hides the panel until the menu is entered again.
    void CloseAll();
    // Hides the panel until a match has been shown, when the player has still not signed up.
    void Suppress();

    void UpdateShouldShow();
    void Show();
    bool ShouldShow() const { return shouldShow_; }

    Quor::Reactive::Event<>& NotifyMailSubmitted() { return mailSubmitted_; }

private:
    bool MailSubmitted() const;
    NewsletterFields Fields() const;
    void SetPanelActive(bool active) const;

    Parts parts_;
    NewsletterSignUp signUp_;
    glm::vec4 togglesOriginalColor_{1.0f};
    glm::vec4 textsOriginalColor_{1.0f};
    bool shouldShow_ = false;
    Quor::Reactive::Event<> mailSubmitted_;
    Quor::Reactive::Subscription menuEntered_;
    Quor::Reactive::Subscription gameEntered_;
};

}  // namespace Quorvel::UiImplementation
