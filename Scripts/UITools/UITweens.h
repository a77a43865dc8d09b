#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/Animation/AnimationCurve.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Frame/Routine.h"

namespace Quorvel::Engine::UI {
class Graphic;
}

namespace Quorvel::UITools {

// Small colour animations of UI graphics, as routines for the routine dispatcher.
struct UITweens {
    // Blends the graphic's colour from `startColor` towards `color` by the curve over `time`
    // seconds of engine frame time and ends on `startColor`. The graphic is held weakly: one
    // destroyed meanwhile ends the blink.
    static Engine::Routine Blink(std::weak_ptr<Engine::UI::Graphic> image,
                                 std::shared_ptr<const Engine::FrameLoop> frames, float time,
                                 glm::vec4 startColor, glm::vec4 color, Engine::AnimationCurve curve);
};

}  // namespace Quorvel::UITools
