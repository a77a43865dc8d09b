#pragma once

#include "reactive/IDisposable.h"

namespace Quorvel::Audio {

// A pooled sound handed to one caller: set its pitch and play it in the frame it was given.
// Disposing it returns the unit to its pool at once. A handle whose unit has since been
// returned (and perhaps handed to someone else) does nothing.
class ISFX : public Quor::Reactive::IDisposable {
public:
    virtual void SetPitch(float pitch) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace Quorvel::Audio
