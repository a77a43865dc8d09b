#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/Render/Texture.h"

namespace Quorvel::Engine::UI {

// A set of glyphs baked from a TrueType file into a one-channel atlas at one pixel height.
// Each glyph is shown for a character; it may be drawn from another character of the file
// (an icon font: "M" drawing a symbol). Main thread only.
class Font {
public:
    struct GlyphRequest {
        char32_t Shown;
        char32_t Source;
    };
    struct Glyph {
        char32_t Character = 0;
        glm::vec4 UvRect{0.0f};  // x, y (lower left), width, height in the atlas, 0..1
        glm::vec2 Size{0.0f};    // pixels
        glm::vec2 Offset{0.0f};  // from the pen on the baseline to the glyph's lower left, pixels (y up)
        float Advance = 0.0f;    // pixels
    };

    // Bakes the glyphs; a file that is missing or not a font, or a requested source
    // character the file does not have, logs an error: nullptr for an unreadable file, a
    // font without the missing glyphs otherwise.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file, float pixelHeight,
                                      const std::vector<GlyphRequest>& glyphs, std::string name = {});
    // Every printable ASCII character shown as itself.
    static std::vector<GlyphRequest> Ascii();
    // A font authored as {"file": "<TrueType file>", "pixelHeight": 32,
    // "glyphs": {"M": "U+2622", "E": "E", ...}}: each character shown with the glyph of the
    // code point (or the character) it names. A relative file is found in `folder`. What
    // cannot be read is logged; nullptr when there is no font to bake.
    static std::shared_ptr<Font> FromAuthoredValues(const nlohmann::json& values,
                                                    const std::filesystem::path& folder,
                                                    std::string name = {});

    const std::string& Name() const { return name_; }
    float PixelHeight() const { return pixelHeight_; }
    float Ascent() const { return ascent_; }
    // Below the baseline, negative (pixels).
    float Descent() const { return descent_; }
    // Baseline to baseline (pixels).
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }
    const std::shared_ptr<const Texture>& Atlas() const { return atlas_; }
    const Glyph* Find(char32_t character) const;
    bool HasGlyph(char32_t character) const { return Find(character) != nullptr; }
    // Width in pixels of a UTF-8 text at the font's height; unknown characters count as nothing.
    float MeasureWidth(std::string_view text) const;

    // Decodes the next code point of UTF-8 text from `position`; a broken sequence gives U+FFFD.
    static char32_t NextCodePoint(std::string_view text, std::size_t& position);

private:
    std::string name_;
    float pixelHeight_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::shared_ptr<const Texture> atlas_;
    std::vector<Glyph> glyphs_;
    std::vector<int> direct_;  // glyph index by ASCII character, -1 for none
};

// One typeface baked at the pixel heights the screens use, so that text of each size is
// drawn from glyphs of about its own size. Made at start-up; labels share it.
class FontFamily {
public:
    // Bakes the file at each height (an unreadable file is logged by Font::Load and gives an
    // empty family, which labels treat as no font).
    static std::shared_ptr<FontFamily> Load(const std::filesystem::path& file,
                                            const std::vector<float>& heights,
                                            const std::vector<Font::GlyphRequest>& glyphs,
                                            std::string name = {});
    // Authored as {"file": "<TrueType file>", "sizes": [14, 18, 24], "ranges": [[32, 126], [160, 383]]}:
    // every code point of the ranges (printable ASCII when none are given) at each size. What
    // cannot be read is logged; the family is then empty.
    static std::shared_ptr<FontFamily> FromAuthoredValues(const nlohmann::json& values,
                                                          const std::filesystem::path& folder,
                                                          std::string name = {});
    // The baked size nearest `pixelHeight` (the larger of two as near), or nullptr when empty.
    const Font* ForSize(float pixelHeight) const;
    bool Empty() const { return sizes_.empty(); }
    const std::vector<std::shared_ptr<const Font>>& Sizes() const { return sizes_; }

private:
    std::vector<std::shared_ptr<const Font>> sizes_;  // ascending pixel heights
};

}  // namespace Quorvel::Engine::UI
