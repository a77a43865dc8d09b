#pragma once

#include <memory>

#include "Superpowers/ISuperpower.h"
#include "engine/Frame/FrameLoop.h"
#include "reactive/Observable.h"
#include "reactive/Operators.h"

namespace Quorvel::Superpowers {

// Tells when the rockets of a superpower may have changed: any silo count or current
// activity of any of its nations, or the nation list itself. Changes are gathered until a
// whole frame passes without one, then one value is delivered in that frame's late update
// (on the main thread).
class SuperpowerSiloWatcher {
public:
    explicit SuperpowerSiloWatcher(std::shared_ptr<Engine::FrameLoop> frames) : frames_(std::move(frames)) {}

    // Silent while the superpower holds no nation. The stream refers to the superpower
    // weakly and ends when its nation list does.
    Quor::Reactive::ObservablePtr<Quor::Reactive::Unit> ObserveRocketCountChange(
        const std::shared_ptr<ISuperpower>& power) const;

private:
    std::shared_ptr<Engine::FrameLoop> frames_;
};

}  // namespace Quorvel::Superpowers
