#pragma once

#include <memory>

#include "Rockets/View/IAttackIndicator.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// The target marker: placed just above the pressed point facing outward, its animation (a ring
// closing in on the point) stretched to last exactly the hold that confirms the attack. Runs in
// real time, so it animates while the match is slowed.
class AttackIndicator final : public Engine::Component,
                              public IAttackIndicator,
                              public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr float OFFSET = 0.15f;
    // Seconds of one play of the authored animation at speed 1.
    static constexpr float ClipLength = 1.0f;

    // `ring`: the part the animation scales (a child of the marker).
    explicit AttackIndicator(Engine::Transform* ring) : ring_(ring) {}
    ~AttackIndicator() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
        loopManager_ = std::move(loopManager);
    }

    void Show(const glm::vec3& position, float time) override;
    void Hide() override;
    void OnUpdate(float deltaTime) override;

    // The playback speed of the running animation (clip length over the wanted time).
    float AnimationSpeed() const { return speed_; }
    bool IsPlaying() const { return playing_; }

private:
    void Pose();

    Engine::Transform* ring_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    float speed_ = 1.0f;
    float clipTime_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Quorvel::Rockets::View
