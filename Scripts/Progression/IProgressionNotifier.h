#pragma once

#include <functional>

#include "reactive/Fwd.h"

namespace Quorvel::Progression {

// Told after every change of the player's long-term progress.
class IProgressionNotifier {
public:
    virtual ~IProgressionNotifier() = default;
    virtual Quor::Reactive::HandlerId AddProgressionUpdated(std::function<void()> handler) = 0;
    virtual void RemoveProgressionUpdated(Quor::Reactive::HandlerId id) = 0;
};

}  // namespace Quorvel::Progression
