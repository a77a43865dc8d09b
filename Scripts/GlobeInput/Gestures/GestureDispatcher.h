#pragma once

#include <memory>
#include <span>
#include <vector>

#include "GlobeInput/Gestures/GestureRecognizer.h"
#include "engine/Input/Input.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::GlobeInput::Gestures {

// Hands the frame's touches to every registered recognizer, in registration order: each
// real-time frame it reads the engine's touches and, while no finger is down, the left
// mouse button as one more finger (MouseTouchId). Its clock is the sum of the real-time
// frame times it has seen. Main thread only.
class GestureDispatcher final : public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr int MouseTouchId = -1;

    // Without a loop it is driven only through ProcessTouches.
    GestureDispatcher(std::shared_ptr<const Engine::Input> input,
                      std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~GestureDispatcher() override;
    GestureDispatcher(const GestureDispatcher&) = delete;
    GestureDispatcher& operator=(const GestureDispatcher&) = delete;

    // A recognizer added while touches are handled first sees the next frame's.
    void AddGesture(const std::shared_ptr<GestureRecognizer>& recognizer);
    void RemoveGesture(GestureRecognizer& recognizer);
    bool Contains(const GestureRecognizer& recognizer) const;
    const std::vector<std::shared_ptr<GestureRecognizer>>& Gestures() const { return gestures_; }

    void OnUpdate(float deltaTime) override;
    // One batch of touches at `now` seconds (scripted traces and the frame update).
    void ProcessTouches(double now, std::span<const TouchEvent> began, std::span<const TouchEvent> moved,
                        std::span<const TouchEvent> ended);
    double Time() const { return time_; }

private:
    friend class GestureRecognizer;
    void Announce(GestureRecognizer& changed, GestureState state, bool began);

    std::shared_ptr<const Engine::Input> input_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    std::vector<TouchEvent> began_, moved_, ended_;
    bool mouseDown_ = false;
    double time_ = 0.0;
};

}  // namespace Quorvel::GlobeInput::Gestures
