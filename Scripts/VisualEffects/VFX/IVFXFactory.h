#pragma once

#include <string>

namespace Quorvel::VisualEffects {

class VFXUnit;

// Where game code asks for a pooled visual effect by its id. The unit plays at once; the caller
// places it (a follow target, or a rotation and a position, and perhaps a scale) in the same
// frame. Never fails: an id nobody authored gives a unit that shows nothing.
class IVFXFactory {
public:
    virtual ~IVFXFactory() = default;
    virtual VFXUnit& Create(const std::string& id) = 0;
};

}  // namespace Quorvel::VisualEffects
