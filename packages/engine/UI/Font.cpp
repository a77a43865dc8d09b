/*
 * Bakes TrueType glyphs into a one-channel atlas, and decodes and measures UTF-8 text against
 * them. Font::Load does the main work: it scales the font's metrics, collects the glyph boxes,
 * finds an atlas size, draws the glyphs and builds the table for quick lookups. The
 * FromAuthoredValues functions only turn JSON into its arguments. A FontFamily holds the same
 * glyphs baked at several heights, and ForSize picks among them. A file that cannot be read gives
 * a null Font but an empty family, so callers check the two differently.
 */
#include "engine/UI/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::Engine::UI {

namespace {

using Utilities::Logging::QuorLog;

std::optional<std::vector<unsigned char>> ReadAll(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    // Empty files and those above 64 MiB are refused before any byte is read.
    if (error || size == 0 || size > 64u * 1024u * 1024u) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open has its fail bit set without end-of-file, and is refused here.
    if (!in.good() && !in.eof()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::vector<Font::GlyphRequest> Font::Ascii() {
    std::vector<GlyphRequest> glyphs;
    // Covers 32 to 126, 95 characters, each drawn as itself; 127 is a control character.
    for (char32_t c = 32; c < 127; ++c) {
        glyphs.push_back({c, c});
    }
    return glyphs;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, float pixelHeight,
                                 const std::vector<GlyphRequest>& glyphs, std::string name) {
    // The font info keeps pointing into these bytes, so they must outlive the last glyph drawn
    // below. The finished Font holds only pixels and metrics and does not need them.
    auto bytes = ReadAll(file);
    stbtt_fontinfo info;
    // In a collection holding several fonts, only the first is used.
    if (!bytes || stbtt_GetNumberOfFonts(bytes->data()) < 1 ||
        !stbtt_InitFont(&info, bytes->data(), stbtt_GetFontOffsetForIndex(bytes->data(), 0))) {
        QuorLog::Error(fmt::format("Font {} could not be read: not a TrueType font", file.string()));
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->name_ = name.empty() ? file.stem().string() : std::move(name);
    font->pixelHeight_ = pixelHeight;
    // The scale makes ascent minus descent equal pixelHeight: for font units 1500 and -500 at 32
    // pixels it is 0.016, giving an ascent of 24 and a descent of -8.
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(gap) * scale;

    struct Baked {
        Glyph glyph;
        int index;
        int x0, y0, x1, y1;
    };
    std::vector<Baked> baked;
    for (const auto& request : glyphs) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(request.Source));
        // Index 0 means the font lacks the character; such a request is logged and left out of the
        // atlas, and the others go on.
        if (index == 0 && request.Source != U' ') {
            QuorLog::Error(fmt::format("Font {} has no glyph U+{:04X} for '{}'", font->name_,
                                       static_cast<unsigned>(request.Source),
                                       static_cast<unsigned>(request.Shown)));
            continue;
        }
        Baked b{};
        b.index = index;
        stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &b.x0, &b.y0, &b.x1, &b.y1);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        // Filed under Shown but drawn from Source, so text can use one character to display the
        // glyph of another.
        b.glyph.Character = request.Shown;
        b.glyph.Advance = static_cast<float>(advance) * scale;
        b.glyph.Size = glm::vec2(static_cast<float>(b.x1 - b.x0), static_cast<float>(b.y1 - b.y0));
        // The box counts y downwards from the baseline, while Offset counts upwards to the lower
        // edge. A box from y0 = -10 to y1 = 4 has height 14 and an Offset.y of -4, so it hangs 4
        // pixels below the baseline.
        b.glyph.Offset = glm::vec2(static_cast<float>(b.x0), static_cast<float>(-b.y1));
        baked.push_back(b);
    }

    // Shelf packing into a square atlas wide enough for every glyph.
    const int padding = 1;
    int width = 128;
    // A trial run of the placing loop below, without drawing. Both must step x, y and row
    // identically, or glyphs would land where the trial did not count them. At width 128, glyphs
    // 30 wide start at 1, 32, 63 and 94; the next would start at 125 and moves to a new row.
    auto fits = [&](int w, int& height) {
        int x = padding, y = padding, row = 0;
        for (const auto& b : baked) {
            const int gw = b.x1 - b.x0, gh = b.y1 - b.y0;
            // Too wide even for an empty row, so no arrangement at this width can work.
            if (gw + 2 * padding > w) {
                return false;
            }
            if (x + gw + padding > w) {
                x = padding;
                y += row + padding;
                row = 0;
            }
            x += gw + padding;
            row = std::max(row, gh);
        }
        height = y + row + padding;
        return height <= w;
    };
    int height = 0;
    // The side doubles from 128 until the trial succeeds, and stops growing at 8192.
    while (!fits(width, height) && width < 8192) {
        width *= 2;
    }
    auto atlas = std::make_shared<Texture>(font->name_ + " atlas", width, width, Texture::Format::R8);
    auto& pixels = atlas->EditPixels();
    int x = padding, y = padding, row = 0;
    std::vector<unsigned char> scratch;
    for (auto& b : baked) {
        const int gw = b.x1 - b.x0, gh = b.y1 - b.y0;
        if (x + gw + padding > width) {
            x = padding;
            y += row + padding;
            row = 0;
        }
        // A glyph with an empty box, such as a space, draws nothing but is still recorded below
        // for its Advance.
        if (gw > 0 && gh > 0) {
            scratch.assign(static_cast<std::size_t>(gw * gh), 0);
            stbtt_MakeGlyphBitmap(&info, scratch.data(), gw, gh, gw, scale, scale, b.index);
            // Atlas rows run bottom to top; the bitmap's run top to bottom.
            for (int row2 = 0; row2 < gh; ++row2) {
                // With width 128, the first bitmap row of a glyph at y = 1 goes to atlas row 126,
                // which leaves the topmost row as padding.
                const int atlasRow = width - 1 - (y + row2);
                std::copy_n(scratch.data() + row2 * gw, gw, pixels.data() + atlasRow * width + x);
            }
        }
        const float size = static_cast<float>(width);
        // Lower-left corner and size as fractions of the atlas. A glyph 14 high at y = 1 in a 128
        // atlas fills rows 113 to 126, so its lower edge is 113/128.
        b.glyph.UvRect = glm::vec4(static_cast<float>(x) / size, static_cast<float>(width - y - gh) / size,
                                   static_cast<float>(gw) / size, static_cast<float>(gh) / size);
        font->glyphs_.push_back(b.glyph);
        x += gw + padding;
        row = std::max(row, gh);
    }
    font->direct_.assign(128, -1);
    for (std::size_t i = 0; i < font->glyphs_.size(); ++i) {
        const char32_t c = font->glyphs_[i].Character;
        // When a character was requested twice the first entry wins, which matches the order of
        // the walk in Find.
        if (c < 128 && font->direct_[c] < 0) {
            font->direct_[c] = static_cast<int>(i);
        }
    }
    font->atlas_ = std::move(atlas);
    return font;
}

std::shared_ptr<Font> Font::FromAuthoredValues(const nlohmann::json& values,
                                               const std::filesystem::path& folder, std::string name) {
    if (!values.is_object() || !values.contains("file") || !values["file"].is_string()) {
        QuorLog::Error("Font " + name + " names no file");
        return nullptr;
    }
    std::filesystem::path file = values["file"].get<std::string>();
    // A relative path is taken from the given folder; an absolute one is used as it stands.
    if (file.is_relative()) {
        file = folder / file;
    }
    const float height = values.contains("pixelHeight") && values["pixelHeight"].is_number()
                             ? values["pixelHeight"].get<float>()
                             : 32.0f;
    std::vector<GlyphRequest> glyphs;
    const auto it = values.find("glyphs");
    // An object here, even an empty one, replaces the ASCII default instead of adding to it.
    if (it != values.end() && it->is_object()) {
        for (const auto& [shown, source] : it->items()) {
            std::size_t at = 0;
            // Only the first code point of the key counts.
            const char32_t character = shown.empty() ? U'\uFFFD' : NextCodePoint(shown, at);
            const std::string text = source.is_string() ? source.get<std::string>() : "";
            char32_t code = U'\uFFFD';
            // "U+0041" is read as hexadecimal and gives 0x41, the same as writing "A". The size
            // test leaves a bare "U+" to be taken as the letter U.
            if (text.size() > 2 && text.rfind("U+", 0) == 0) {
                code = static_cast<char32_t>(std::strtoul(text.c_str() + 2, nullptr, 16));
            } else if (!text.empty()) {
                std::size_t p = 0;
                code = NextCodePoint(text, p);
            }
            glyphs.push_back({character, code});
        }
    } else {
        glyphs = Ascii();
    }
    return Load(file, height, glyphs, std::move(name));
}

const Font::Glyph* Font::Find(char32_t character) const {
    // Printable ASCII is looked up directly (most text is); the rest by a walk.
    if (character < 128 && !direct_.empty()) {
        // -1 marks a character that was not baked, so the answer is null without a walk. The
        // returned pointer refers to the font's own glyph list and must not outlive the font.
        const int at = direct_[character];
        return at >= 0 ? &glyphs_[static_cast<std::size_t>(at)] : nullptr;
    }
    auto it = std::find_if(glyphs_.begin(), glyphs_.end(),
                           [character](const Glyph& g) { return g.Character == character; });
    return it != glyphs_.end() ? &*it : nullptr;
}

std::shared_ptr<FontFamily> FontFamily::Load(const std::filesystem::path& file,
                                             const std::vector<float>& heights,
                                             const std::vector<Font::GlyphRequest>& glyphs,
                                             std::string name) {
    auto family = std::make_shared<FontFamily>();
    std::vector<float> sorted = heights;
    // Ascending order is a rule ForSize relies on to settle ties.
    std::sort(sorted.begin(), sorted.end());
    for (const float height : sorted) {
        // Written as a negation so that NaN is left out too.
        if (!(height > 0.0f) || height > 512.0f) {
            QuorLog::Error(
                fmt::format("Font {}: size {} is not a pixel height; left out", file.string(), height));
            continue;
        }
        auto font = Font::Load(file, height, glyphs,
                               fmt::format("{} {}", name.empty() ? file.stem().string() : name, height));
        if (!font) {
            // Every size reads the same file, so trying the remaining ones would only repeat the
            // error.
            break;  // the file cannot be read: already logged
        }
        family->sizes_.push_back(std::move(font));
    }
    return family;
}

std::shared_ptr<FontFamily> FontFamily::FromAuthoredValues(const nlohmann::json& values,
                                                           const std::filesystem::path& folder,
                                                           std::string name) {
    if (!values.is_object() || !values.contains("file") || !values["file"].is_string()) {
        QuorLog::Error("Font family " + name + " names no file");
        // An empty family instead of null: callers can use it at once, and its ForSize returns
        // nullptr.
        return std::make_shared<FontFamily>();
    }
    std::filesystem::path file = values["file"].get<std::string>();
    if (file.is_relative()) {
        file = folder / file;
    }
    std::vector<float> heights;
    if (const auto it = values.find("sizes"); it != values.end() && it->is_array()) {
        for (const auto& size : *it) {
            if (size.is_number()) {
                heights.push_back(size.get<float>());
            } else {
                QuorLog::Error("Font family " + name + ": a size that is not a number is left out");
            }
        }
    }
    // Also reached when "sizes" is present but held no numbers.
    if (heights.empty()) {
        QuorLog::Error("Font family " + name + " names no sizes; 16 pixels stand in");
        heights.push_back(16.0f);
    }
    std::vector<Font::GlyphRequest> glyphs;
    if (const auto it = values.find("ranges"); it != values.end() && it->is_array()) {
        for (const auto& range : *it) {
            // Both ends are included, so [32, 126] gives 95 characters and the widest range
            // allowed gives 4097. The order of the ends is tested before they are subtracted,
            // because the unsigned difference would wrap. 0x10FFFF is the last Unicode code point.
            if (!range.is_array() || range.size() != 2 || !range[0].is_number_unsigned() ||
                !range[1].is_number_unsigned() || range[0].get<unsigned>() > range[1].get<unsigned>() ||
                range[1].get<unsigned>() > 0x10FFFFu ||
                range[1].get<unsigned>() - range[0].get<unsigned>() > 4096u) {
                QuorLog::Error("Font family " + name + ": a range that is not [first, last] is left out");
                continue;
            }
            for (unsigned c = range[0].get<unsigned>(); c <= range[1].get<unsigned>(); ++c) {
                glyphs.push_back({static_cast<char32_t>(c), static_cast<char32_t>(c)});
            }
        }
    }
    // With no usable range the family falls back to printable ASCII.
    if (glyphs.empty()) {
        glyphs = Font::Ascii();
    }
    return Load(file, heights, glyphs, std::move(name));
}

const Font* FontFamily::ForSize(float pixelHeight) const {
    const Font* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& font : sizes_) {
        const float distance = std::abs(font->PixelHeight() - pixelHeight);
        // The <= lets a later, larger size win a tie: with 16 and 24 baked, asking for 20 finds
        // both 4 away and returns 24. The first test accepts any size to start with, so only an
        // empty family gives nullptr.
        if (!best || distance <= bestDistance) {
            best = font.get();
            bestDistance = distance;
        }
    }
    return best;
}

float Font::MeasureWidth(std::string_view text) const {
    float width = 0.0f;
    // The loop has no step of its own: NextCodePoint moves i on by at least one byte, which also
    // guarantees the end. Characters without a glyph add no width, and the sum is in pixels at the
    // baked height.
    for (std::size_t i = 0; i < text.size();) {
        if (const Glyph* g = Find(NextCodePoint(text, i))) {
            width += g->Advance;
        }
    }
    return width;
}

char32_t Font::NextCodePoint(std::string_view text, std::size_t& position) {
    // The caller must ensure position is inside the text, since the first byte is read without a
    // test.
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) {
        return lead;
    }
    // Counts the continuation bytes that should follow. A byte from 0x80 to 0xBF cannot start a
    // character; it gives -1 and is consumed alone as U+FFFD.
    int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) {
        return U'\uFFFD';
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC, the euro sign.
    char32_t value = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed, so decoding resumes with it: C3 41
        // gives U+FFFD and then A.
        if (position >= text.size() || (static_cast<unsigned char>(text[position]) & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        value = (value << 6) | (static_cast<unsigned char>(text[position++]) & 0x3F);
    }
    return value;
}

}  // namespace Quorvel::Engine::UI
