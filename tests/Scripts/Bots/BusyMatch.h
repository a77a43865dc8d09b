#pragma once

#include <memory>

#include "DrivenMatch.h"

namespace Quorvel::Testing {

// A busy seeded match of 6 superpowers on the shipped globe, played for two minutes: rockets in
// flight, nations busy and lost.
struct BusyMatch {
    BusyMatch() : match(11, 5) {
        for (int frame = 0; frame < 120 * 60; ++frame) {
            match.Drive();
            match.world.Step(DrivenMatch::Frame);
        }
    }
    template <class T>
    std::shared_ptr<T> Get() {
        return match.world.scene->Resolve<T>();
    }
    DrivenMatch match;
};

}  // namespace Quorvel::Testing
