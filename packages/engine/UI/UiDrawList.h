#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Texture.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine::UI {

// What one UI frame draws, in drawing order, in screen pixels from the lower-left corner:
// textured or plain quads and, for labels without a usable font, texts for the backend's
// own font. Built by UiFrame from the graphics' quads; a backend (the desktop's ImGui drawer)
// turns it into its own draw calls. The storage is kept from frame to frame, so a steady
// frame does not allocate.
struct UiQuad {
    glm::vec2 Corners[4];  // lower-left, lower-right, upper-right, upper-left of the source
    glm::vec2 Uv[4];       // texture coordinates of the corners (0..1, v up)
    glm::vec4 Color{1.0f};
    const Texture* Source = nullptr;  // nullptr: a plain colour
    int Clip = -1;                    // index into Clips, or -1: not clipped
    int FallbackText = -1;            // index into Texts: this entry draws that text instead
};

// A text drawn with the backend's own font (no font was given or it could not be read).
struct UiFallbackText {
    std::string_view Text;  // the shown characters; valid until the label changes
    Geometry::Rect Box;     // screen pixels
    float PixelSize = 14.0f;
    glm::vec2 Alignment{0.5f};  // where in Box the text block sits (0 left/bottom .. 1 right/top)
};

struct UiDrawList {
    std::vector<UiQuad> Quads;
    std::vector<UiFallbackText> Texts;
    std::vector<Geometry::Rect> Clips;  // screen pixels

    void Clear() {
        Quads.clear();
        Texts.clear();
        Clips.clear();
    }
};

// Where a graphic adds its quads, in its canvas's layout space, while the UI frame visits it;
// the frame then places them on the screen. Graphics add to it in Populate.
class QuadSink {
public:
    QuadSink(std::vector<UiQuad>& quads, std::vector<UiFallbackText>& texts)
        : quads_(&quads), texts_(&texts) {}
    // A quad over a layout rectangle, with the uv rectangle (x, y lower-left, width, height).
    void AddRect(const Geometry::Rect& rect, const glm::vec4& uvRect, const glm::vec4& color,
                 const Texture* texture);
    // A quad of four layout corners (lower-left, lower-right, upper-right, upper-left).
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], const glm::vec4& color,
                 const Texture* texture);
    // A text for the backend's own font in a layout rectangle.
    void AddFallbackText(std::string_view text, const Geometry::Rect& box, float size, glm::vec2 alignment,
                         const glm::vec4& color);

private:
    std::vector<UiQuad>* quads_;
    std::vector<UiFallbackText>* texts_;
};

}  // namespace Quorvel::Engine::UI
