#pragma once

#include <vector>

namespace Quorvel::Engine::UI {
struct UiDrawList;
}

namespace Quorvel::Engine::Desktop {

// An ImGui context without a window whose background draw list is filled and never drawn: what
// the UI benchmark measures. Emit fills it as the desktop drawer does; the floor is the least
// that gives ImGui the same quads: positions, texture coordinates, packed colours and texture
// ids made once beforehand (Keep), then put straight into the list (FillKept). One at a time.
class HeadlessDrawList {
public:
    HeadlessDrawList(int width, int height);
    ~HeadlessDrawList();
    HeadlessDrawList(const HeadlessDrawList&) = delete;
    HeadlessDrawList& operator=(const HeadlessDrawList&) = delete;

    // An empty list, as a new frame gives one.
    void Reset();
    void Emit(const UI::UiDrawList& drawList);
    void Keep(const UI::UiDrawList& drawList);
    void FillKept();
    int VertexCount() const;

private:
    struct Quad;
    int height_;
    std::vector<Quad> kept_;
};

}  // namespace Quorvel::Engine::Desktop
