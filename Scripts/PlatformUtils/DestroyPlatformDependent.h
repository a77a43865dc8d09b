#pragma once

#include "PlatformUtils/PlatformDependent.h"

namespace Quorvel::PlatformUtils {

// Removes its scene object, when it is created, from the builds and platforms it passes.
class DestroyPlatformDependent final : public PlatformDependent {
public:
    using PlatformDependent::PlatformDependent;

    // The authoring-tool form: deactivates the object instead, with a debug entry.
    void OverrideEditor() override;

protected:
    void Awake() override { Apply(); }
    void Override() override;
};

}  // namespace Quorvel::PlatformUtils
