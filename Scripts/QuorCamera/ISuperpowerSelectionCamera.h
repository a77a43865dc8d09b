#pragma once

namespace Quorvel::QuorCamera {

// The menu camera while the player browses the superpowers.
class ISuperpowerSelectionCamera {
public:
    virtual ~ISuperpowerSelectionCamera() = default;
    // Turns the camera to the superpower's position.
    virtual void OnSuperpowerSelected(int superpowerId) = 0;
};

}  // namespace Quorvel::QuorCamera
