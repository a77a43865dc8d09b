#pragma once

namespace Quorvel::Engine {

// The size of the drawing surface in pixels. Headless it is 1280 x 720; the platform back
// end reports the window's drawable size. Main thread only.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace Quorvel::Engine
