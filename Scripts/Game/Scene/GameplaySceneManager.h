#pragma once

#include <memory>

#include "Analytics/AnalyticsManager.h"
#include "Game/Session/ISession.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "SceneSystem/IAppSceneManager.h"
#include "Serialization/SerializationRequest.h"
#include "UiSystem/IEndingWindows.h"
#include "UiSystem/IGameWindow.h"
#include "UiSystem/IUiVisibilityManager.h"
#include "analytics/IAnalyticsApi.h"
#include "di/IInitializable.h"
#include "engine/Frame/Routine.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Liveness.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Game {

// Whether the promotion is due after a match; the build's own answer is never.
class IVelmorPromo {
public:
    virtual ~IVelmorPromo() = default;
    virtual bool ShouldShowVelmorPromo() const = 0;
};

class NullVelmorPromo final : public IVelmorPromo {
public:
    bool ShouldShowVelmorPromo() const override { return false; }
};

// The transition from the ending screen to the promotion.
class IGameEndCrossPromoAnimation {
public:
    virtual ~IGameEndCrossPromoAnimation() = default;
    virtual Engine::Routine PlayAnimation() = 0;
};

// The game scene's way out: restart, back to the main menu (after saving, from the pause
// window), and on from the ending screens, through the promotion when it is due.
class GameplaySceneManager final : public Quor::DI::IInitializable {
public:
    // Everything but the scene manager, the session and the save request may be missing.
    struct Services {
        std::shared_ptr<SceneSystem::IAppSceneManager> Scenes;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Session::ISession>> Session;
        std::shared_ptr<Serialization::SerializationRequest> SaveRequest;
        std::shared_ptr<UiSystem::IUiVisibilityManager> Ui;
        std::shared_ptr<Analytics::IAnalyticsApi> Analytics;
        // Reports the match start with the match's superpower, hardcore flag and opponents (when
        // unset, the start goes to Analytics without them).
        std::shared_ptr<Analytics::AnalyticsManager> MatchAnalytics;
        std::shared_ptr<UiSystem::IGamePauseWindow> PauseWindow;
        std::shared_ptr<UiSystem::IEndingWindow> EndingWindow;
        std::shared_ptr<UiSystem::ITrueEndingWindow> TrueEndingWindow;
        std::shared_ptr<UiSystem::ICrossPromotionWindow> CrossPromotionWindow;
        std::shared_ptr<IVelmorPromo> Promo;
        std::shared_ptr<IGameEndCrossPromoAnimation> PromoAnimation;
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Routines;
    };

    explicit GameplaySceneManager(Services services);

    // Gives the windows their commands and reports the start of the match.
    void Initialize() override;

    void Restart();
    void ReturnToMainMenu();
    void SaveAndReturnToMainMenu();
    void ContinueAfterMatch();
    void FromPromotionToMainMenu();

private:
    void GoToPromotion();
    void Report(Analytics::AnalyticsEventID id);

    Services services_;
    Quor::Reactive::LivenessToken alive_;
};

}  // namespace Quorvel::Game
