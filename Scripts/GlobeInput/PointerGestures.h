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

    PointerGestures(std::shared_ptr<const Engine::Input> input, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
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

    std::shared_ptr<const Engine::Input> _input;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> _loop;
    GestureState _pan = GestureState::Possible;
    glm::vec2 _panStart{0.0f};
    glm::vec2 _panLast{0.0f};
    bool _panPressed = false;
    GestureState _scale = GestureState::Possible;
};

}  // namespace Quorvel::GlobeInput
