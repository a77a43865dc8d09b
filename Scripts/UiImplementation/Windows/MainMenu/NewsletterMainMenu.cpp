/*
 * Drives the menu's sign-up panel from the stored "mail submitted" state and a local flag that can
 * hide the panel sooner. Recomputing the flag and applying it to the panel are separate steps:
 * entering the game window recomputes it, and entering the menu applies it. A submit runs
 * validation, sign-up, report and the result images in that order, and raises its event last, so
 * listeners such as the social hub react once the sign-up call has returned.
 */
#include "UiImplementation/Windows/MainMenu/NewsletterMainMenu.h"

#include "UiSystem/Framework/IUiController.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Toggle.h"

namespace Quorvel::UiImplementation {

namespace {

void SetNodeActive(const std::weak_ptr<Engine::GameObject>& node, bool active) {
    if (auto live = node.lock()) {
        live->SetActive(active);
    }
}

bool IsToggleOn(const std::weak_ptr<Engine::UI::Toggle>& toggle) {
    auto live = toggle.lock();
    return live && live->IsOn();
}

}  // namespace

void NewsletterMainMenu::Start(UiSystem::IUiController* mainMenu, UiSystem::IUiController* game) {
    // Both colours are read before the first form check. Fields() passes them on with each check,
    // and a colour taken in mid-blink would be kept as the resting one.
    togglesOriginalColor_ =
        NewsletterSignUp::RestingColor(NewsletterSignUp::Face(parts_.WarToggle.lock().get()));
    textsOriginalColor_ = NewsletterSignUp::RestingColor(parts_.MailOutline.lock().get());
    SetNodeActive(parts_.FactionSelectedPopup, false);
    UpdateShouldShow();
    Show();
    menuEntered_ = mainMenu ? mainMenu->NotifyEnterTransitionFinished().Subscribe(
                                  [this](UiSystem::IUiController&) { Show(); })
                            : Quor::Reactive::Subscription();
    gameEntered_ = game ? game->NotifyEnterTransitionFinished().Subscribe(
                              [this](UiSystem::IUiController&) { UpdateShouldShow(); })
                        : Quor::Reactive::Subscription();
}

// Without progression data the mail counts as not submitted, so the panel is still offered.
bool NewsletterMainMenu::MailSubmitted() const {
    const auto& progression = signUp_.Progression();
    return progression && progression->Read().MailSubmitted;
}

void NewsletterMainMenu::UpdateShouldShow() {
    shouldShow_ = !MailSubmitted();
}

void NewsletterMainMenu::Show() {
    // This step can lower the flag but not raise it. After Suppress(), entering the menu leaves
    // the panel hidden until a game entry has run UpdateShouldShow().
    if (MailSubmitted()) {
        shouldShow_ = false;
    }
    SetPanelActive(shouldShow_);
}

void NewsletterMainMenu::SetPanelActive(bool active) const {
    SetNodeActive(parts_.Panel, active);
}

void NewsletterMainMenu::CloseAll() {
    SetPanelActive(false);
}

void NewsletterMainMenu::Suppress() {
    shouldShow_ = false;
    SetPanelActive(false);
}

NewsletterFields NewsletterMainMenu::Fields() const {
    NewsletterFields fields;
    fields.MailOutline = parts_.MailOutline.lock().get();
    fields.War = parts_.WarToggle.lock().get();
    fields.Peace = parts_.PeaceToggle.lock().get();
    fields.TextsColor = textsOriginalColor_;
    fields.TogglesColor = togglesOriginalColor_;
    return fields;
}

bool NewsletterMainMenu::IsFormValid() {
    // A destroyed input field is checked as an empty address, and a destroyed toggle as switched
    // off.
    const auto mail = parts_.MailText.lock();
    return signUp_.Accept(
        NewsletterForm::CheckSideAndMail(IsToggleOn(parts_.WarToggle), IsToggleOn(parts_.PeaceToggle),
                                         mail ? mail->Text() : std::string()),
        Fields());
}

void NewsletterMainMenu::TrySubmitMailAddress() {
    if (!IsFormValid()) {
        return;
    }
    const bool war = IsToggleOn(parts_.WarToggle);
    signUp_.SignUp(parts_.MailText.lock()->Text(), "", "",
                   NewsletterSignUp::Side(parts_.WarToggle.lock().get()));
    signUp_.Report();
    SetNodeActive(parts_.FactionSelectedPopup, true);
    SetNodeActive(parts_.BombImage, war);
    SetNodeActive(parts_.PeaceImage, IsToggleOn(parts_.PeaceToggle));
    mailSubmitted_.Raise();
}

}  // namespace Quorvel::UiImplementation
