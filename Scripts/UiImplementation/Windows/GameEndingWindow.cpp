/*
 * Fills the ending screen with the outcome of a match and runs the text reveal of the true ending.
 * On the ending screen the win or loss arrives with the window's properties, while the figures are
 * pushed in separately through ShowStatistics. Finished framework transitions are passed on as the
 * window's own entered and exited events. The true ending starts from its finished enter
 * transition: it hides the back button, starts the reveal and brings the button back when the
 * reveal reports its end. Missing widgets and unset commands are skipped.
 */
#include "UiImplementation/Windows/GameEndingWindow.h"

#include <fmt/format.h>

#include "UITools/IconLibrary.h"
#include "UITools/TextReveal.h"
#include "UiSystem/HiddenMessage.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using UiSystem::HiddenMessage;

void HiddenMessageWidget::UpdateHiddenMessage(int count) {
    if (parts_.MessageText) {
        parts_.MessageText->SetText(HiddenMessage::Text(count));
    }
}

// The same count picks the letter and redraws the message, so the note and the message stay in
// step.
void HiddenMessageWidget::ShowLetterUnlocked(int count) {
    if (auto parent = parts_.UnlockMessageParent.lock()) {
        parent->SetActive(true);
    }
    if (parts_.LetterText) {
        // The null character means that no letter belongs to this count. It has to be tested,
        // because a string built from it would have length one instead of being empty.
        const char letter = HiddenMessage::LetterRevealedBy(count);
        parts_.LetterText->SetText(letter != '\0' ? std::string(1, letter) : std::string());
    }
    UpdateHiddenMessage(count);
}

void HiddenMessageWidget::HideUnlockMessage(int count) {
    if (auto parent = parts_.UnlockMessageParent.lock()) {
        parent->SetActive(false);
    }
    UpdateHiddenMessage(count);
}

void TextSliderPair::SetValue(long long value, float fraction) const {
    if (Text) {
        Text->SetText(std::to_string(value));
    }
    if (FillImage) {
        FillImage->SetFillAmount(fraction);
    }
}

// Without a localization manager the term itself is shown.
std::string GameEndingWindow::Translate(const std::string& term) const {
    return localization_ ? localization_->GetTranslation(term) : term;
}

// Both callbacks capture this window, so the subscriptions are kept and disposed in
// RemoveListeners.
void GameEndingWindow::AddListeners() {
    enterFinished_ =
        NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) { entered_.Raise(); });
    exitFinished_ =
        NotifyExitTransitionFinished().Subscribe([this](UiSystem::IUiController&) { exited_.Raise(); });
}

void GameEndingWindow::RemoveListeners() {
    enterFinished_.Dispose();
    exitFinished_.Dispose();
}

// Any result other than Win shows the lose text.
void GameEndingWindow::OnPropertiesSet() {
    const auto& result = Properties().Result();
    if (parts_.ResultText) {
        parts_.ResultText->SetText(
            Translate(result.Result == Progression::GameResult::Win ? parts_.WinText : parts_.LoseText));
    }
    if (auto badge = parts_.HardcoreBadge.lock()) {
        badge->SetActive(result.IsHardcore);
    }
}

void GameEndingWindow::ShowStatistics(const UiSystem::EndingStatistics& statistics) {
    parts_.NationsDestroyed.SetValue(statistics.NationsDestroyed.Value, statistics.NationsDestroyed.Fraction);
    parts_.Casualties.SetValue(statistics.Casualties.Value, statistics.Casualties.Fraction);
    parts_.MegatonsUsed.SetValue(statistics.Megatons.Value, statistics.Megatons.Fraction);
    if (parts_.TimePlayedText) {
        parts_.TimePlayedText->SetText(statistics.TimePlayed);
    }
    if (parts_.UnlockText) {
        // The format comes from a translation known only at run time, so a malformed one, such as
        // a text with an unclosed brace, throws here. It is then logged and shown unformatted, and
        // the widgets below are still filled.
        const std::string format = Translate(parts_.UnlockedString);
        std::string text;
        try {
            text = fmt::format(fmt::runtime(format), statistics.UnlockPercentage);
        } catch (const fmt::format_error&) {
            Utilities::Logging::QuorLog::Error("The unlock text " + parts_.UnlockedString +
                                               " is no valid format");
            text = format;
        }
        parts_.UnlockText->SetText(text);
    }
    if (parts_.CountryIcon) {
        auto icon = icons_ && !statistics.SuperpowerIcon.empty() ? icons_->GetIcon(statistics.SuperpowerIcon)
                                                                 : nullptr;
        // Without an emblem the spot stays empty rather than a blank square.
        parts_.CountryIcon->GetGameObject().SetActive(icon != nullptr);
        // The pointer is moved away here, so the null test for the visibility has to come first.
        parts_.CountryIcon->SetSprite(std::move(icon));
    }
    if (parts_.Superpower) {
        const auto name =
            localization_ ? localization_->TryGetTranslation(statistics.SuperpowerTerm) : std::nullopt;
        // An untranslated term is cut to the part after its last slash: for "Powers/Example" rfind
        // gives 6 and substr(7) leaves "Example". Without a slash, npos + 1 wraps to 0 and the
        // whole term stays.
        parts_.Superpower->SetText(
            name ? *name : statistics.SuperpowerTerm.substr(statistics.SuperpowerTerm.rfind('/') + 1));
    }
    if (parts_.EnemyCount) {
        parts_.EnemyCount->SetText(std::to_string(statistics.EnemyCount));
    }
}

// The command goes straight to the button and is not kept here, so without a button it is dropped.
void GameEndingWindow::SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
    if (auto button = parts_.WatchAdsButton.lock()) {
        button->Init(std::move(command));
    }
}

void GameEndingWindow::Exit() {
    if (exitCommand_) {
        exitCommand_->Execute();
    }
}

void GameEndingWindow::Restart() {
    Close();
    if (restartCommand_) {
        restartCommand_->Execute();
    }
}

bool GameEndingWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeOperation(*this, operation, argument,
                           {{"Exit", &GameEndingWindow::Exit}, {"Restart", &GameEndingWindow::Restart}});
}

void TrueEndingWindow::AddListeners() {
    enterFinished_ =
        NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) { OnEntered(); });
}

// The reveal subscription is made in OnEntered rather than AddListeners, but its callback captures
// this window too.
void TrueEndingWindow::RemoveListeners() {
    enterFinished_.Dispose();
    revealFinished_.Dispose();
}

// Resets the state on each entrance, so a window shown again starts with the button hidden and can
// be force-finished once more.
void TrueEndingWindow::OnEntered() {
    if (auto back = parts_.BackButton.lock()) {
        back->SetActive(false);
    }
    animationSpeed_ = 1.0f;
    isForceFinished_ = false;
    if (parts_.Text) {
        // Subscribed before the reveal starts, so that an end reported during RevealText is not
        // missed.
        revealFinished_ = parts_.Text->Finished().Subscribe([this] { OnRevealFinished(); });
        if (!parts_.Text->Revealing()) {
            parts_.Text->RevealText();
        }
        if (!parts_.Text->Revealing()) {
            // Nothing reveals here (no routines): the text stands whole.
            OnRevealFinished();
        }
    } else {
        // Without a text no end would ever be reported, and the button hidden above would stay
        // hidden.
        OnRevealFinished();
    }
}

// Does not show the back button itself; that is left to the subscription on the text's Finished
// event.
void TrueEndingWindow::ForceFinish() {
    if (isForceFinished_) {
        return;
    }
    animationSpeed_ = INSTANT_ANIMATION_SPEED;
    isForceFinished_ = true;
    if (parts_.Text) {
        parts_.Text->ForceFinish();
    }
}

void TrueEndingWindow::OnRevealFinished() {
    // Makes the handler one-shot: the next entrance subscribes anew.
    revealFinished_.Dispose();
    if (auto back = parts_.BackButton.lock()) {
        back->SetActive(true);
    }
}

// A reveal that ends after the window is hidden must no longer switch the back button on.
void TrueEndingWindow::OnHide() {
    revealFinished_.Dispose();
}

void TrueEndingWindow::Back() {
    Close();
    if (exitCommand_) {
        exitCommand_->Execute();
    }
}

bool TrueEndingWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeOperation(
        *this, operation, argument,
        {{"ForceFinish", &TrueEndingWindow::ForceFinish}, {"Back", &TrueEndingWindow::Back}});
}

}  // namespace Quorvel::UiImplementation
