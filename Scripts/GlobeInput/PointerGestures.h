#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/Input/Input.h"
#include "reactive/Event.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::GlobeInput {

enum class GestureState { Possible, Began, Executing, Ended, Failed };

// The two continuous gestures of the globe, read from the engine's input every real-time
// frame: a pan (the left mouse button or one finger held and moved past a few pixels) and
// a scale (two fingers). Each state update is announced with the gesture's data.
class PointerGestures final : public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr float PanThresholdPixels = 4.0f;

    PointerGestures(std::shared_ptr<const Engine::Input> input,
                    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~PointerGestures() override;
    PointerGestures(const PointerGestures&) = delete;
    PointerGestures& operator=(const PointerGestures&) = delete;

    void OnUpdate(float deltaTime) override;

    // (state, focus movement since the previous update in pixels)
    Quor::Reactive::Event<GestureState, glm::vec2> PanUpdated;
    // (state, distance between the two touches in pixels)
    Quor::Reactive::Event<GestureState, float> ScaleUpdated;

private:
    void UpdatePan();
    void UpdateScale();

    std::shared_ptr<const Engine::Input> input_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    GestureState pan_ = GestureState::Possible;
    glm::vec2 panStart_{0.0f};
    glm::vec2 panLast_{0.0f};
    bool panPressed_ = false;
    GestureState scale_ = GestureState::Possible;
};

}  // namespace Quorvel::GlobeInput
