/*
 * Builds a row of pips and colours as many of them as a value's share of the bar calls for. Setup
 * takes the callbacks, makes the pips and subscribes to the two buttons, so it has to run before a
 * press can do anything. A press runs the matching callback, and the share it returns goes through
 * Fill, which turns it into a pip count, to Recolor.
 */
#include "Options/OptionsBar.h"

#include <algorithm>
#include <cmath>

#include "engine/UI/RectTransform.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::Options {

OptionsBar::OptionsBar(std::weak_ptr<Engine::GameObject> pips, std::weak_ptr<Engine::UI::Button> decrease,
                       std::weak_ptr<Engine::UI::Button> increase, glm::vec4 usedColor, glm::vec4 unusedColor)
    : pips_(std::move(pips)),
      decreaseButton_(std::move(decrease)),
      increaseButton_(std::move(increase)),
      usedColor_(usedColor),
      unusedColor_(unusedColor) {}

void OptionsBar::Setup(float fillAmount, Change decrease, Change increase, int barCount) {
    decrease_ = std::move(decrease);
    increase_ = std::move(increase);
    barImages_.clear();
    if (auto parent = pips_.lock()) {
        // A negative count makes no pips: the loop with its division by count is skipped, and Fill
        // arrives at 0.
        const int count = std::max(barCount, 0);
        for (int i = 0; i < count; ++i) {
            auto pip = parent->CreateChild("Pip" + std::to_string(i));
            auto& rect = pip->AddComponent<Engine::UI::RectTransform>();
            const float share = 1.0f / static_cast<float>(count);
            // With 10 pips, pip 3 spans 0.3 to 0.4 of the parent's width.
            rect.SetAnchors({share * static_cast<float>(i), 0.0f}, {share * static_cast<float>(i + 1), 1.0f});
            // A gap between neighbours.
            rect.SetSize({-4.0f, 0.0f});
            auto& image = pip->AddComponent<Engine::UI::Image>();
            image.SetRaycastTarget(false);
            barImages_.push_back(std::static_pointer_cast<Engine::UI::Image>(image.shared_from_this()));
        }
    }
    Fill(fillAmount);
    if (auto button = decreaseButton_.lock()) {
        decreaseClicked_ = button->Clicked().Subscribe([this] { OnDecrease(); });
    }
    if (auto button = increaseButton_.lock()) {
        increaseClicked_ = button->Clicked().Subscribe([this] { OnIncrease(); });
    }
}

void OptionsBar::OnDecrease() {
    if (decrease_) {
        Fill(decrease_());
    }
}

void OptionsBar::OnIncrease() {
    if (increase_) {
        Fill(increase_());
    }
}

void OptionsBar::Fill(float share) {
    const int count = BarCount();
    // The product in single precision, as the value is held: 0.45 of 10 is 4.5 and shows 4.
    const float pips = static_cast<float>(count) * (std::isfinite(share) ? share : 0.0f);
    // Bounded before rounding, so that a share outside 0..1 gives an empty or a full bar and the
    // conversion to int stays in range. 0.75 of 10 is 7.5 and shows 8; a NaN share already counts
    // as 0 here.
    const float bounded = std::clamp(pips, 0.0f, static_cast<float>(count));
    fillAmount_ = std::clamp(Quor::QuorUtilities::Science::RoundHalfToEvenInt(bounded), 0, count);
    Recolor();
}

glm::vec4 OptionsBar::PipColor(int index) const {
    return index < fillAmount_ ? usedColor_ : unusedColor_;
}

void OptionsBar::Recolor() {
    for (int i = 0; i < BarCount(); ++i) {
        if (auto image = barImages_[static_cast<std::size_t>(i)].lock()) {
            image->SetColor(PipColor(i));
        }
    }
}

}  // namespace Quorvel::Options
