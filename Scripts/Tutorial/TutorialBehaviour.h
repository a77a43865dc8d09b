#pragma once

#include <memory>

#include "Game/IGameInitializable.h"
#include "Tutorial/ITutorialTrigger.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Tutorial {

// Counts one match's game time and triggers the welcome sequence after 1 second and the
// alliances sequence after 240 seconds (each at most once per match).
class TutorialBehaviour final : public Game::IGameInitializable,
                                public Quor::QuorTime::Update::IUpdateable,
                                public Quor::Reactive::IDisposable {
public:
    static constexpr float ALLIANCES_TUTORIAL_DELAY = 240.0f;

    TutorialBehaviour(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                      std::shared_ptr<ITutorialTrigger> trigger);
    TutorialBehaviour(const TutorialBehaviour&) = delete;
    TutorialBehaviour& operator=(const TutorialBehaviour&) = delete;
    ~TutorialBehaviour() override;

    void Init() override;
    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return 0; }
    void Dispose() override;

private:
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::shared_ptr<ITutorialTrigger> trigger_;
    float timer_ = 0.0f;
    bool welcomePending_ = true;
    bool alliancesPending_ = true;
    bool subscribed_ = false;
};

}  // namespace Quorvel::Tutorial
