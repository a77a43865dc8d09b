#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "reactive/Subscription.h"

namespace Quorvel::Options {

// A stepped bar of pips with a decrease and an increase button. Its fill follows the value it
// shows: each change hands back the value's new share of the bar (0..1), and the bar fills that
// many pips of its count, halves to the even neighbour. Main thread only.
class OptionsBar {
public:
    // Makes the change and gives the value's share of the bar after it.
    using Change = std::function<float()>;

    // `pips` is the parent the pips are made under; the colours are the filled and the empty pip's.
    OptionsBar(std::weak_ptr<Engine::GameObject> pips, std::weak_ptr<Engine::UI::Button> decrease,
               std::weak_ptr<Engine::UI::Button> increase, glm::vec4 usedColor, glm::vec4 unusedColor);

    void Setup(float fillAmount, Change decrease, Change increase, int barCount);
    void OnDecrease();
    void OnIncrease();

    int FillAmount() const { return fillAmount_; }
    int BarCount() const { return static_cast<int>(barImages_.size()); }
    // The colour pip `index` shows.
    glm::vec4 PipColor(int index) const;

private:
    void Fill(float share);
    void Recolor();

    std::weak_ptr<Engine::GameObject> pips_;
    std::weak_ptr<Engine::UI::Button> decreaseButton_;
    std::weak_ptr<Engine::UI::Button> increaseButton_;
    glm::vec4 usedColor_;
    glm::vec4 unusedColor_;
    std::vector<std::weak_ptr<Engine::UI::Image>> barImages_;
    int fillAmount_ = 0;
    Change decrease_;
    Change increase_;
    Quor::Reactive::Subscription decreaseClicked_;
    Quor::Reactive::Subscription increaseClicked_;
};

}  // namespace Quorvel::Options
