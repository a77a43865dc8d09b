/*
 * Carries out the ways into and out of a match that the windows offer. Initialize hands each
 * window that exists its commands and reports the start; the commands then save, restart, or leave
 * for the main menu, in some cases by way of a promotion scene. Windows, UI, analytics and the
 * promotion services may be missing, and their steps are then skipped.
 */
#include "Game/Scene/GameplaySceneManager.h"

#include <utility>

namespace Quorvel::Game {

namespace {

using Hotkeys::ConfigurableCommand;

// Plays the animation one step per resume, then calls `then`. The manager may be gone by the end
// of the animation and `then` uses it, so the watch is checked first. Parameters are taken by
// value because the coroutine outlives the call that made it.
Engine::Routine PromotionRoutine(Engine::Routine animation, Quor::Reactive::LivenessWatch alive,
                                 std::function<void()> then) {
    while (animation.Step()) {
        co_yield animation.Current();
    }
    if (alive.Alive()) {
        then();
    }
}

}  // namespace

GameplaySceneManager::GameplaySceneManager(Services services) : services_(std::move(services)) {}

void GameplaySceneManager::Initialize() {
    // Turns a member function into a window command, so each button below differs only in the
    // method it names.
    auto command = [this](void (GameplaySceneManager::*run)()) {
        return std::make_shared<ConfigurableCommand>([this, run] { (this->*run)(); });
    };
    if (services_.PauseWindow) {
        services_.PauseWindow->SetExitCommand(command(&GameplaySceneManager::SaveAndReturnToMainMenu));
        services_.PauseWindow->SetRestartCommand(command(&GameplaySceneManager::Restart));
    }
    if (services_.EndingWindow) {
        services_.EndingWindow->SetExitCommand(command(&GameplaySceneManager::ContinueAfterMatch));
        services_.EndingWindow->SetRestartCommand(command(&GameplaySceneManager::Restart));
    }
    if (services_.CrossPromotionWindow) {
        services_.CrossPromotionWindow->SetContinueCommand(
            command(&GameplaySceneManager::FromPromotionToMainMenu));
    }
    if (services_.TrueEndingWindow) {
        services_.TrueEndingWindow->SetExitCommand(command(&GameplaySceneManager::ContinueAfterMatch));
    }
    const auto session = services_.Session ? services_.Session->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    // The start event carries the match's data only when there is a description to take it from;
    // otherwise the plain event is sent.
    if (services_.MatchAnalytics && description) {
        services_.MatchAnalytics->TriggerEventWithGameData(Analytics::AnalyticsEventID::GameStart,
                                                           *description);
    } else {
        Report(Analytics::AnalyticsEventID::GameStart);
    }
}

void GameplaySceneManager::Restart() {
    // The old save is cleared before the restart is requested; without a session or description
    // there is none to clear.
    if (auto session = services_.Session->Value()) {
        if (const auto& description = session->GameSessionDescription()) {
            description->ClearGameSave();
        }
    }
    services_.Scenes->RestartGame();
    Report(Analytics::AnalyticsEventID::GameRestart);
}

void GameplaySceneManager::ReturnToMainMenu() {
    if (services_.EndingWindow) {
        services_.EndingWindow->Close();
    }
    services_.Scenes->SwitchGameToMainMenu();
    if (services_.Ui) {
        services_.Ui->ShowUi("MainMenu");
    }
    Report(Analytics::AnalyticsEventID::GameQuit);
}

void GameplaySceneManager::SaveAndReturnToMainMenu() {
    // The save is requested first, while the match's scene has not yet been told to switch.
    services_.SaveRequest->Notify();
    ReturnToMainMenu();
}

void GameplaySceneManager::ContinueAfterMatch() {
    if (!services_.Promo || !services_.Promo->ShouldShowVelmorPromo()) {
        ReturnToMainMenu();
        return;
    }
    // The animation needs a runner for its routine; lacking either, the promotion opens at once.
    if (!services_.PromoAnimation || !services_.Routines) {
        GoToPromotion();
        return;
    }
    services_.Routines->Run(PromotionRoutine(services_.PromoAnimation->PlayAnimation(), alive_.Watch(),
                                             [this] { GoToPromotion(); }));
}

void GameplaySceneManager::GoToPromotion() {
    services_.Scenes->SwitchGameToCrossPromo();
    if (services_.Ui) {
        services_.Ui->ShowUi("CrossPromotion");
    }
    Report(Analytics::AnalyticsEventID::GameQuit);
}

// Sends no quit event, since GoToPromotion reported it when the match was left.
void GameplaySceneManager::FromPromotionToMainMenu() {
    if (services_.Ui) {
        services_.Ui->ShowUi("MainMenu");
    }
    services_.Scenes->SwitchCrossPromoToMainMenu();
}

void GameplaySceneManager::Report(Analytics::AnalyticsEventID id) {
    if (services_.Analytics) {
        services_.Analytics->TriggerEvent(id);
    }
}

}  // namespace Quorvel::Game
