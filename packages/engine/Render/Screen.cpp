/*
 * Holds the surface size in two globals; SetSize raises anything below 1 to 1, so neither side
 * becomes zero.
 */
#include "engine/Render/Screen.h"

namespace Quorvel::Engine {

namespace {
int width = 1280;
int height = 720;
}  // namespace

int Screen::Width() {
    return width;
}
int Screen::Height() {
    return height;
}
void Screen::SetSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

}  // namespace Quorvel::Engine
