#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"
#include "engine/UI/ColorBlock.h"
#include "engine/UI/Font.h"

namespace Quorvel::Engine::UI {

// Something a canvas draws in its element's rectangle, tinted by Color. Hidden when the
// component is disabled or its object inactive.
class Graphic : public Component {
public:
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }

private:
    glm::vec4 color_{1.0f};
};

// A sprite (or a plain colour without one) filling its rectangle; FillAmount cuts it from
// the left, 1 showing all of it.
class Image final : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    float FillAmount() const { return fill_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount) { fill_ = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f; }

private:
    std::shared_ptr<const Sprite> sprite_;
    float fill_ = 1.0f;
};

// A line of text centred in its rectangle, at FontSize pixels of layout.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<const Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
    float FontSize() const { return size_; }
    void SetFontSize(float size) { size_ = size; }

private:
    std::string text_;
    std::shared_ptr<const Font> font_;
    float size_ = 14.0f;
};

}  // namespace Quorvel::Engine::UI

namespace Quorvel::Engine::UI {

// A control that changes colour with its state (buttons, toggles).
class Selectable : public Component {
public:
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

private:
    ColorBlock colors_;
};

}  // namespace Quorvel::Engine::UI
