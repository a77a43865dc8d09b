#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "engine/Scene/Component.h"
#include "engine/UI/ColorBlock.h"

namespace Quorvel::ColorPalette {

enum class UiPainterMode { Graphic = 0, Selectable = 1 };

// Gives the UI graphic (or selectable control) on its object a palette colour (or colour
// block) named by an authored id. An id the palette does not know keeps the stored values.
class UiPainter final : public Engine::Component {
public:
    UiPainter(std::string colorId, UiPainterMode mode, glm::vec4 color = glm::vec4(1.0f),
              Engine::UI::ColorBlock colorBlock = {})
        : colorId_(std::move(colorId)), mode_(mode), color_(color), colorBlock_(colorBlock) {}

    // Injection: resolves the id.
    void Construct(const ColorPalettePreset& colorPalette);
    // Paints; runs when the component wakes.
    void RecolorUi();

    UiPainterMode Mode() const { return mode_; }
    const glm::vec4& Color() const { return color_; }

protected:
    void Awake() override { RecolorUi(); }

private:
    std::string colorId_;
    UiPainterMode mode_;
    glm::vec4 color_;
    Engine::UI::ColorBlock colorBlock_;
};

}  // namespace Quorvel::ColorPalette
