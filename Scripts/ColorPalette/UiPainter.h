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
        : _colorId(std::move(colorId)), _mode(mode), _color(color), _colorBlock(colorBlock) {}

    // Injection: resolves the id.
    void Construct(const ColorPalettePreset& colorPalette);
    // Paints; runs when the component wakes.
    void RecolorUi();

    UiPainterMode Mode() const { return _mode; }
    const glm::vec4& Color() const { return _color; }

protected:
    void Awake() override { RecolorUi(); }

private:
    std::string _colorId;
    UiPainterMode _mode;
    glm::vec4 _color;
    Engine::UI::ColorBlock _colorBlock;
};

}  // namespace Quorvel::ColorPalette
