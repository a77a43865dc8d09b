/*
 * Turns UTF-8 text into textured quads, one for each shown character that has something to draw.
 * The text is decoded once into code points, and their index is the key shared by the laid-out
 * characters, the substitutes and the placements. Setters that affect geometry only mark the
 * layout stale; it is rebuilt when characters, bounds or drawing next need it. Positions are
 * cached relative to the node's pivot and moved to the rectangle's place while drawing.
 * Substitutes and placements are applied at that last step too, so changing them costs no new
 * layout.
 */
#include "engine/UI/Label.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiDrawList.h"
#include "logging/QuorLog.h"

namespace Quorvel::Engine::UI {

using Utilities::Logging::QuorLog;

// Setting the same text again returns early, so running effects keep their substitutes and
// placements.
void Label::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    codePoints_.clear();
    // NextCodePoint moves i past the bytes it read, which is why the loop has no step of its own.
    for (std::size_t i = 0; i < text_.size();) {
        codePoints_.push_back(Font::NextCodePoint(text_, i));
    }
    // Both lists are indexed by the old text's characters and would land on unrelated ones in the
    // new text.
    substitutes_.clear();
    placements_.clear();
    Invalidate();
}

void Label::SetFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    Invalidate();
}

void Label::SetFontFamily(std::shared_ptr<const FontFamily> family) {
    family_ = std::move(family);
    Invalidate();
}

// The family is asked first and the single font is the fallback. That one needs an atlas to draw
// from and a positive pixel height, because callers divide by PixelHeight to get their scale. The
// returned pointer does not own the font.
const Font* Label::UsedFont() const {
    if (family_) {
        if (const Font* font = family_->ForSize(size_)) {
            return font;
        }
    }
    return font_ && font_->Atlas() && font_->PixelHeight() > 0.0f ? font_.get() : nullptr;
}

void Label::SetFontSize(float size) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // refused along with zero and negative sizes.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        QuorLog::Error("Label " + (HasGameObject() ? GetGameObject().Name() : std::string()) +
                       ": font size " + std::to_string(size) + " is not a size; it stays " +
                       std::to_string(size_));
        return;
    }
    size_ = size;
    Invalidate();
}

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    Invalidate();
}

void Label::SetLineSpacing(float spacing) {
    // A spacing that is not finite falls back to 0 instead of keeping the old value; a negative
    // one is kept and draws the lines together.
    lineSpacing_ = std::isfinite(spacing) ? spacing : 0.0f;
    Invalidate();
}

// With 5 characters, -1 and 9 both give 5, and 3 gives 3. The stored count itself is not clamped,
// so a count of 9 shows more once a longer text is set.
int Label::ShownCharacterCount() const {
    const int count = CharacterCount();
    return visible_ < 0 || visible_ > count ? count : visible_;
}

// The list stays empty until a first substitute is set. Since 0 marks "none", passing 0 as the
// shown character has the effect of clearing it.
void Label::SetSubstitute(int index, char32_t shown) {
    if (index < 0 || index >= CharacterCount()) {
        return;
    }
    if (substitutes_.size() < codePoints_.size()) {
        substitutes_.resize(codePoints_.size(), 0);
    }
    substitutes_[static_cast<std::size_t>(index)] = shown;
}

void Label::ClearSubstitute(int index) {
    // Checked against the list's own size, not the character count, because the list may never
    // have been filled.
    if (index >= 0 && static_cast<std::size_t>(index) < substitutes_.size()) {
        substitutes_[static_cast<std::size_t>(index)] = 0;
    }
}

void Label::ClearSubstitutes() {
    std::fill(substitutes_.begin(), substitutes_.end(), 0);
}

// The position is kept as given and read only in Populate, so an effect can move characters each
// frame without a new layout. An index outside the text is ignored.
void Label::SetCharacterPlacement(int index, const glm::vec2& position, float degrees) {
    if (index < 0 || index >= CharacterCount()) {
        return;
    }
    if (placements_.size() < codePoints_.size()) {
        placements_.resize(codePoints_.size());
    }
    placements_[static_cast<std::size_t>(index)] = Placement{true, position, degrees};
}

void Label::ClearCharacterPlacements() {
    for (auto& p : placements_) {
        // Only the flags are dropped; the list keeps its size, so placing characters again needs
        // no allocation.
        p.Set = false;
    }
}

Geometry::Rect Label::OwnRect() const {
    if (!HasGameObject()) {
        return Geometry::Rect{};
    }
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) {
        return Geometry::Rect{};
    }
    // A rectangle with neither width nor height is taken as not laid out yet and is worked out
    // through the parents instead.
    const Geometry::Rect& last = rect->LastRect();
    return last.width != 0.0f || last.height != 0.0f ? last : rect->LayoutRect();
}

namespace {

glm::vec2 PivotOf(const Label& label) {
    if (!label.HasGameObject()) {
        return glm::vec2(0.5f);
    }
    const auto* rect = label.GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->Pivot() : glm::vec2(0.5f);
}

}  // namespace

// Fills the mutable cache from const callers. Size and pivot are compared here because a change in
// the RectTransform does not notify the label; the rectangle's position is left out, since results
// are relative to the pivot.
void Label::Layout(const Geometry::Rect& rect) const {
    const glm::vec2 size(rect.width, rect.height);
    const glm::vec2 pivot = PivotOf(*this);
    if (layoutValid_ && size == layoutSize_ && pivot == layoutPivot_) {
        return;
    }
    // Set before the early return below, so an empty layout is cached as well.
    layoutValid_ = true;
    layoutSize_ = size;
    layoutPivot_ = pivot;
    characters_.clear();
    bounds_ = Geometry::Rect{};
    const Font* font = UsedFont();
    if (!font || codePoints_.empty()) {
        return;
    }
    const float scale = size_ / font->PixelHeight();
    const float lineHeight = LineHeight();
    // The rectangle seen from its pivot: 200 by 40 with a pivot of 0.5, 0.5 runs from -100, -20 to
    // 100, 20.
    const glm::vec2 min = -pivot * size;
    const glm::vec2 max = min + size;
    int lines = 1;
    // A break at the very end opens one more, empty line, which counts in the vertical alignment.
    for (const char32_t c : codePoints_) {
        lines += c == U'\n' ? 1 : 0;
    }
    const float ascent = font->Ascent() * scale, descent = font->Descent() * scale;
    // Descent is negative below the baseline. Three lines of height 20 with ascent 12 and descent
    // -4 take 2 * 20 + 16 = 56.
    const float blockHeight = static_cast<float>(lines - 1) * lineHeight + (ascent - descent);
    // With y up, text starts at max.y and runs downward. A block too tall for the rectangle is not
    // cut: it overflows below, on both sides or above, according to the alignment.
    float top = max.y;
    if (vertical_ == VerticalAlignment::Middle) {
        top = (min.y + max.y) * 0.5f + blockHeight * 0.5f;
    } else if (vertical_ == VerticalAlignment::Bottom) {
        top = min.y + blockHeight;
    }
    characters_.reserve(codePoints_.size());
    std::size_t lineStart = 0;
    for (int line = 0; line < lines; ++line) {
        std::size_t lineEnd = lineStart;
        float width = 0.0f;
        // The line is measured before it is placed, because centred and right-aligned lines need
        // the full width to find their first pen position. A width of 60 between -100 and 100
        // starts at -30 when centred, at 40 on the right.
        while (lineEnd < codePoints_.size() && codePoints_[lineEnd] != U'\n') {
            if (const auto* glyph = font->Find(codePoints_[lineEnd])) {
                width += glyph->Advance * scale;
            }
            ++lineEnd;
        }
        float pen = min.x;
        if (horizontal_ == HorizontalAlignment::Center) {
            pen = (min.x + max.x) * 0.5f - width * 0.5f;
        } else if (horizontal_ == HorizontalAlignment::Right) {
            pen = max.x - width;
        }
        const float baseline = top - ascent - static_cast<float>(line) * lineHeight;
        // Runs up to and including the break, so that characters_ has one entry per code point and
        // its indices match the substitutes and placements. The second test ends the last line,
        // which has no break.
        for (std::size_t i = lineStart; i <= lineEnd && i < codePoints_.size(); ++i) {
            CharacterInfo info;
            info.Character = codePoints_[i];
            info.Line = line;
            info.PenX = pen;
            info.Baseline = baseline;
            // Breaks and characters the font lacks keep this empty box and an advance of 0.
            info.Min = info.Max = glm::vec2(pen, baseline);
            if (info.Character != U'\n') {
                if (const auto* glyph = font->Find(info.Character)) {
                    info.Advance = glyph->Advance * scale;
                    info.Min = glm::vec2(pen, baseline) + glyph->Offset * scale;
                    info.Max = info.Min + glyph->Size * scale;
                    info.HasGlyph = glyph->Size.x > 0.0f && glyph->Size.y > 0.0f;
                }
            }
            pen += info.Advance;
            characters_.push_back(info);
        }
        // Empty lines after the first do not enlarge the bounds; the first always counts, which
        // gives the box a place to start.
        if (width > 0.0f || line == 0) {
            const float left = characters_.empty() ? pen : characters_[lineStart].PenX;
            const Geometry::Rect lineBox{left, baseline + descent, width, ascent - descent};
            if (bounds_.width == 0.0f && bounds_.height == 0.0f) {
                bounds_ = lineBox;
            } else {
                const float x0 = std::min(bounds_.x, lineBox.x), y0 = std::min(bounds_.y, lineBox.y);
                const float x1 = std::max(bounds_.XMax(), lineBox.XMax()),
                            y1 = std::max(bounds_.YMax(), lineBox.YMax());
                bounds_ = Geometry::Rect{x0, y0, x1 - x0, y1 - y0};
            }
        }
        lineStart = lineEnd + 1;
    }
}

// The reference is to the cache itself, so its contents change with the next rebuild.
const std::vector<Label::CharacterInfo>& Label::Characters() const {
    Layout(OwnRect());
    return characters_;
}

Geometry::Rect Label::TextBounds() const {
    Layout(OwnRect());
    return bounds_;
}

// At size 20, a font with line height 48 at pixel height 40 gives 24, and a spacing of 0.5 adds
// 10, making 34. Without a font, 1.2 times the size stands in.
float Label::LineHeight() const {
    const Font* font = UsedFont();
    const float own = font ? font->LineHeight() * (size_ / font->PixelHeight()) : size_ * 1.2f;
    return own + lineSpacing_ * size_;
}

// Measures the code points directly, so the result does not depend on the node's rectangle and can
// be used to choose it.
float Label::PreferredWidth() const {
    const Font* font = UsedFont();
    if (!font) {
        return 0.0f;
    }
    const float scale = size_ / font->PixelHeight();
    float widest = 0.0f, width = 0.0f;
    for (const char32_t c : codePoints_) {
        if (c == U'\n') {
            width = 0.0f;
            continue;
        }
        if (const auto* glyph = font->Find(c)) {
            width += glyph->Advance * scale;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

// The whole text is laid out even when only part is shown, so characters already revealed do not
// shift as more appear.
void Label::Populate(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) {
    const int shown = ShownCharacterCount();
    if (shown <= 0) {
        return;
    }
    const Font* font = UsedFont();
    if (!font) {
        // The backend's own font: the shown characters' bytes.
        std::size_t bytes = 0;
        // Turns the character count into a byte count, so the cut never falls inside a multi-byte
        // character: one character of "éa" is two bytes.
        for (int i = 0; i < shown && bytes < text_.size(); ++i) {
            Font::NextCodePoint(text_, bytes);
        }
        // Maps the enums to fractions: Left, Center, Right become 0, 0.5, 1, while Top, Middle,
        // Bottom become 1, 0.5, 0 because y points up.
        const glm::vec2 alignment(static_cast<float>(horizontal_) * 0.5f,
                                  1.0f - static_cast<float>(vertical_) * 0.5f);
        sink.AddFallbackText(std::string_view(text_).substr(0, bytes), rect, size_, alignment, color);
        return;
    }
    Layout(rect);
    const glm::vec2 pivot = layoutPivot_;
    const glm::vec2 origin(rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height);
    const float scale = size_ / font->PixelHeight();
    const Texture* atlas = font->Atlas().get();
    for (int i = 0; i < shown && i < static_cast<int>(characters_.size()); ++i) {
        const CharacterInfo& c = characters_[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        const Font::Glyph* glyph = nullptr;
        if (index < substitutes_.size() && substitutes_[index] != 0) {
            glyph = font->Find(substitutes_[index]);
        }
        glm::vec2 min = c.Min, max = c.Max;
        // A substitute stands at the original's pen position and baseline but with its own box.
        // The following characters stay put, even if its advance differs.
        if (glyph) {
            min = glm::vec2(c.PenX, c.Baseline) + glyph->Offset * scale;
            max = min + glyph->Size * scale;
        } else if (c.HasGlyph) {
            glyph = font->Find(c.Character);
        }
        if (!glyph || glyph->Size.x <= 0.0f || glyph->Size.y <= 0.0f) {
            continue;
        }
        glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
        if (index < placements_.size() && placements_[index].Set) {
            const Placement& p = placements_[index];
            // The turning point comes from the original character's box, so swapping in a
            // substitute does not move it. The turn happens in label space and must come before
            // the origin is added.
            const glm::vec2 anchor((c.Min.x + c.Max.x) * 0.5f, c.Baseline);
            const float radians = glm::radians(p.Degrees);
            const float cs = std::cos(radians), sn = std::sin(radians);
            for (auto& corner : corners) {
                const glm::vec2 d = corner - anchor;
                corner = p.Position + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
            }
        }
        for (auto& corner : corners) {
            corner += origin;
        }
        const glm::vec4 uv = glyph->UvRect;
        // UvRect holds a corner and an extent; the order matches the corners above, starting at
        // min and going round.
        const glm::vec2 uvs[4] = {
            {uv.x, uv.y}, {uv.x + uv.z, uv.y}, {uv.x + uv.z, uv.y + uv.w}, {uv.x, uv.y + uv.w}};
        sink.AddQuad(corners, uvs, color, atlas);
    }
}

}  // namespace Quorvel::Engine::UI
