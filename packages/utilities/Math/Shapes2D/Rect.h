#pragma once

namespace Quor::QuorUtilities::Science::Shapes2D {

// An axis-aligned rectangle given by its minimum corner and its size.
struct Rect {
    float XMin = 0.0f;
    float YMin = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    float XMax() const { return XMin + Width; }
    float YMax() const { return YMin + Height; }
};

}  // namespace Quor::QuorUtilities::Science::Shapes2D
