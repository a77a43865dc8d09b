/*
 * Drives the hidden message from the stored count of unlocked characters. The end of a match only
 * reads that count, while a watched advertisement raises it, saves it and refreshes both the
 * widget and the command.
 */
#include "Game/Ending/HiddenMessagePresenter.h"

#include "UiSystem/HiddenMessage.h"

namespace Quorvel::Game::Ending {

bool UnlockCharacterCommand::CanExecute() {
    return ads_ && ads_->CanExecute() && progression_ &&
           progression_->Read().CharactersUnlocked < UiSystem::HiddenMessage::NUMBERS_TO_UNLOCK;
}

HiddenMessagePresenter::HiddenMessagePresenter(std::shared_ptr<ProgressionAccess> progression,
                                               std::shared_ptr<UiSystem::IGameEndingView> window,
                                               std::shared_ptr<Ads::IAdsCommandFactory> ads)
    : persistentData_(std::move(progression)), window_(std::move(window)) {
    // No command exists without both services, so OnAdsWatched, reachable only through it, can use
    // persistentData_ unchecked.
    if (!ads || !persistentData_) {
        return;
    }
    Ads::AdsCallbacks callbacks;
    callbacks.AdsReward = [this] { OnAdsWatched(); };
    unlockCharactersCommand_ = std::make_shared<UnlockCharacterCommand>(
        ads->Create(Analytics::AnalyticsEventID::AdsHiddenMessageCharacter, std::move(callbacks)),
        persistentData_);
    if (window_) {
        window_->SetWatchAdsCommand(unlockCharactersCommand_);
    }
}

UiSystem::IHiddenMessageView* HiddenMessagePresenter::Widget() const {
    return window_ ? window_->HiddenMessage() : nullptr;
}

void HiddenMessagePresenter::OnGameFinished(const Progression::MatchResult& result) {
    const int count = persistentData_ ? persistentData_->Read().CharactersUnlocked : 0;
    auto* widget = Widget();
    if (!widget) {
        return;
    }
    // The count is not raised here, so a win's own letter must already be stored. A count equal to
    // NUMBERS_TO_UNLOCK still announces after a win, though the command is no longer usable then.
    if (count > UiSystem::HiddenMessage::NUMBERS_TO_UNLOCK || result.Result != Progression::GameResult::Win) {
        widget->HideUnlockMessage(count);
    } else {
        widget->ShowLetterUnlocked(count);
    }
}

void HiddenMessagePresenter::OnAdsWatched() {
    auto data = persistentData_->Read();
    data.CharactersUnlocked += 1;
    persistentData_->Write(data);
    if (auto* widget = Widget()) {
        widget->ShowLetterUnlocked(data.CharactersUnlocked);
    }
    // The new count may have reached the limit, so whoever watches the command has to ask
    // CanExecute again.
    if (unlockCharactersCommand_) {
        unlockCharactersCommand_->NotifyCanExecuteChanged();
    }
}

}  // namespace Quorvel::Game::Ending
