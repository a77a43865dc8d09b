#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/UI/Font.h"
#include "engine/UI/Graphic.h"

namespace Quorvel::Engine::UI {

enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

// Text in its node's rectangle: UTF-8, lines broken at '\n', aligned in the rectangle, at
// FontSize layout units with the glyphs of its font (the nearest baked size of a font
// family, or one font scaled). What the text effects need is here: how many characters
// are shown from the start (the text reveal), a character drawn with another glyph (its
// wrong letters), and a character moved and turned on its own (text on a circle).
// Characters are code points, line breaks included. Without a usable font the text is
// still kept, counted and drawn by the backend's own font; the layout of characters is then
// empty. Unlike an image it is no raycast target unless made one (the pointer goes to the
// control under it). Screens and text effects set it; the UI frame draws it. Changing the text
// clears substitutes and placements. Main thread only.
class Label final : public Graphic {
public:
    Label() { SetRaycastTarget(false); }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<const Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);
    const std::shared_ptr<const FontFamily>& GetFontFamily() const { return family_; }
    // The family's size nearest FontSize is used (it wins over a single font).
    void SetFontFamily(std::shared_ptr<const FontFamily> family);
    // The font the label draws with at its size, or nullptr.
    const Font* UsedFont() const;
    float FontSize() const { return size_; }
    // Sizes that are not a positive number are logged and ignored.
    void SetFontSize(float size);
    HorizontalAlignment Horizontal() const { return horizontal_; }
    VerticalAlignment Vertical() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    // Extra space between lines, in multiples of FontSize (0: the font's own line height).
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // Code points in the text.
    int CharacterCount() const { return static_cast<int>(codePoints_.size()); }
    char32_t CharacterAt(int index) const { return codePoints_.at(static_cast<std::size_t>(index)); }
    // How many characters are shown from the start; negative (the default) shows all.
    int VisibleCharacters() const { return visible_; }
    void SetVisibleCharacters(int count) { visible_ = count; }
    int ShownCharacterCount() const;
    // Draws the character at `index` with the glyph of `shown` until cleared (a font
    // without that glyph draws the character's own).
    void SetSubstitute(int index, char32_t shown);
    void ClearSubstitute(int index);
    void ClearSubstitutes();
    // Moves the character's glyph so that the middle of its baseline stands at `position`
    // (label space: the node's pivot at 0, 0), turned by `degrees` counter-clockwise about
    // that point. Cleared with the text.
    void SetCharacterPlacement(int index, const glm::vec2& position, float degrees);
    void ClearCharacterPlacements();

    // One laid-out character, in label space (the node's pivot at 0, 0).
    struct CharacterInfo {
        char32_t Character = 0;
        int Line = 0;
        glm::vec2 Min{0.0f};  // the glyph's box
        glm::vec2 Max{0.0f};
        float PenX = 0.0f;      // where the glyph's advance begins
        float Advance = 0.0f;   // layout units
        float Baseline = 0.0f;  // y of its line's baseline
        bool HasGlyph = false;  // white space and characters the font lacks draw nothing
    };
    // The characters laid out in the node's current rectangle (empty without a font).
    const std::vector<CharacterInfo>& Characters() const;
    // The laid-out text's box in label space (empty without a font or text).
    Geometry::Rect TextBounds() const;
    // Distance between two baselines, layout units.
    float LineHeight() const;
    // Width of the text's widest line at the label's size (0 without a font).
    float PreferredWidth() const;

    void Populate(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) override;

private:
    struct Placement {
        bool Set = false;
        glm::vec2 Position{0.0f};
        float Degrees = 0.0f;
    };
    void Invalidate() { layoutValid_ = false; }
    void Layout(const Geometry::Rect& rect) const;
    Geometry::Rect OwnRect() const;

    std::string text_;
    std::vector<char32_t> codePoints_;
    std::shared_ptr<const Font> font_;
    std::shared_ptr<const FontFamily> family_;
    float size_ = 14.0f;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Center;
    VerticalAlignment vertical_ = VerticalAlignment::Middle;
    float lineSpacing_ = 0.0f;
    int visible_ = -1;
    std::vector<char32_t> substitutes_;  // 0: none, by character
    std::vector<Placement> placements_;

    mutable std::vector<CharacterInfo> characters_;
    mutable bool layoutValid_ = false;
    mutable glm::vec2 layoutSize_{-1.0f};
    mutable glm::vec2 layoutPivot_{-1.0f};
    mutable Geometry::Rect bounds_;
};

}  // namespace Quorvel::Engine::UI
