#pragma once

namespace Quorvel::Geometry {

// An axis-aligned rectangle: its minimum (lower-left) corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Quorvel::Geometry
