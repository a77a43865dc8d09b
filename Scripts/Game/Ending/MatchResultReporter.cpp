/*
 * Carries a finished match from its result to the ending screen in two stages. OnMatchResult
 * stores the result in pending_ and halts what could still act or save, then either starts an
 * advertisement or goes straight on. HandlePendingResult, called directly or from the
 * advertisement's finish callback, takes the stored result, submits it and switches the screens.
 */
#include "Game/Ending/MatchResultReporter.h"

#include <utility>

#include "Game/Ending/GameEndingProperties.h"

namespace Quorvel::Game::Ending {

using Progression::GameResult;

MatchResultReporter::MatchResultReporter(Services services) : services_(std::move(services)) {
    if (services_.Ads) {
        Ads::AdsCallbacks callbacks;
        // The finish status is ignored, so a skipped or failed advertisement still leads to the
        // ending.
        callbacks.AdsFinish = [this](Ads::AdsFinishStatus) { HandlePendingResult(); };
        watchAds_ = services_.Ads->Create(std::move(callbacks));
    }
}

void MatchResultReporter::OnMatchResult(const Progression::MatchResult& result) {
    // Stored before the advertisement starts, because the finish callback carries no result and
    // reads it from here.
    pending_ = result;
    if (services_.BotOverrides) {
        services_.BotOverrides->SetFreeze(true);
    }
    if (services_.GameActionsController) {
        services_.GameActionsController->Dispose();
    }
    if (auto session = services_.Sessions ? services_.Sessions->Value() : nullptr;
        session && session->Description()) {
        session->Description()->ClearGameSave();
    }
    if (services_.SerializationRequest) {
        services_.SerializationRequest->Clear();
    }
    if (watchAds_ && watchAds_->CanExecute()) {
        watchAds_->Execute();
        return;
    }
    HandlePendingResult();
}

void MatchResultReporter::HandlePendingResult() {
    if (!pending_) {
        return;
    }
    // Taking the result empties pending_, so a second finish callback finds nothing and the match
    // is not submitted twice.
    const Progression::MatchResult result = *std::exchange(pending_, std::nullopt);
    if (services_.GameSessionController) {
        services_.GameSessionController->Dispose();
    }
    if (services_.Announcements) {
        services_.Announcements->Dispose();
    }
    Quor::Reactive::Subscription unlocked;
    if (services_.Unlocks && services_.UnlockAnnouncer) {
        // Subscribed just around the submission, so that unlocks raised during it are announced
        // and later ones are not.
        unlocked = services_.Unlocks->SuperpowerUnlocked().Subscribe(
            [announcer = services_.UnlockAnnouncer](const std::string& name) { announcer->Post(name); });
    }
    if (services_.Progression) {
        services_.Progression->SubmitMatchResult(result);
    }
    unlocked.Dispose();
    if (services_.Windows) {
        // Has to come before the ending window opens, or that window would be closed too.
        services_.Windows->CloseAllWindows();
    }
    // The true ending opens without properties and skips the hidden message; Win and Lose share
    // the other window, which gets the result.
    if (result.Result == GameResult::TrueWin) {
        if (services_.Windows) {
            services_.Windows->OpenWindow(TRUE_ENDING_WINDOW, nullptr);
        }
    } else {
        if (services_.HiddenMessage) {
            services_.HiddenMessage->OnGameFinished(result);
        }
        if (services_.Windows) {
            services_.Windows->OpenWindow(ENDING_WINDOW, std::make_shared<GameEndingProperties>(result));
        }
    }
    if (services_.MenuMusic) {
        services_.MenuMusic->OnGameplayFinished();
    }
    if (services_.GameplayPauseController) {
        services_.GameplayPauseController->Dispose();
    }
    if (services_.Tutorial) {
        services_.Tutorial->TriggerTutorialSequence(Tutorial::TutorialStepId::Unlockables);
    }
    if (services_.Analytics) {
        services_.Analytics->TriggerGameOverEvent(result);
    }
}

}  // namespace Quorvel::Game::Ending
