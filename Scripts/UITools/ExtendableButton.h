#pragma once

#include <functional>
#include <string>

#include "ColorPalette/ColorPalettePreset.h"
#include "engine/UI/Button.h"
#include "engine/UI/ColorBlock.h"
#include "reactive/Subscription.h"

namespace Quorvel::UITools {

// A button that publishes its visual state: a subscriber first gets the current state, then
// every change (after the button's own tint).
class ExtendableButton final : public Engine::UI::Button {
public:
    Quor::Reactive::Subscription SubscribeStateChanged(
        std::function<void(Engine::UI::SelectionState)> handler);
};

// Colours the graphic on its object by the state of the extendable button above it, from a
// palette colour block. Without such a button it logs an error and removes itself.
class ButtonGraphic final : public Engine::Component {
public:
    explicit ButtonGraphic(std::string colorId) : colorId_(std::move(colorId)) {}
    void Init(const ColorPalette::ColorPalettePreset& palette) {
        colorBlock_ = palette.GetColorBlock(colorId_);
    }
    const Engine::UI::ColorBlock& Colors() const { return colorBlock_; }

protected:
    void Awake() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    std::string colorId_;
    Engine::UI::ColorBlock colorBlock_;
    Quor::Reactive::Subscription subscription_;
};

}  // namespace Quorvel::UITools
