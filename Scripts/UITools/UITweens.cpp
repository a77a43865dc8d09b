/*
 * Blinks a graphic by blending its colour frame by frame, waiting one frame before the first
 * change.
 */
#include "UITools/UITweens.h"

#include <algorithm>

#include "engine/UI/Graphic.h"

namespace Quorvel::UITools {

Engine::Routine UITweens::Blink(std::weak_ptr<Engine::UI::Graphic> image,
                                std::shared_ptr<const Engine::FrameLoop> frames, float time,
                                glm::vec4 startColor, glm::vec4 color, Engine::AnimationCurve curve) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_yield nullptr;
        elapsed += frames ? frames->DeltaTime() : 0.0f;
        auto graphic = image.lock();
        if (!graphic) {
            co_return;
        }
        graphic->SetColor(startColor +
                          (color - startColor) * std::clamp(curve.Evaluate(elapsed / time), 0.0f, 1.0f));
    }
    // The last step may overshoot: with a time of 0.25 and frames of 0.1 the curve is sampled at
    // 0.4, 0.8 and 1.2, then the start colour replaces that last blend without another yield.
    if (auto graphic = image.lock()) {
        graphic->SetColor(startColor);
    }
}

}  // namespace Quorvel::UITools
