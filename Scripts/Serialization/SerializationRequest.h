#pragma once

#include "reactive/Event.h"

namespace Quorvel::Serialization {

// Asks the running match to save itself at once. Clear() stops that for the rest of it.
class SerializationRequest {
public:
    Quor::Reactive::Event<>& SerializationRequested() { return requested_; }
    void Notify() {
        if (!requested_.Empty()) {
            requested_.Raise();
        }
    }
    void Clear() { requested_.Clear(); }

private:
    Quor::Reactive::Event<> requested_;
};

}  // namespace Quorvel::Serialization
