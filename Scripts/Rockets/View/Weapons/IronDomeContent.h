#pragma once

#include <memory>

#include "Rockets/View/Weapons/RocketContent.h"
#include "engine/Assets/ObjectTemplate.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Rockets::View {

// The iron dome's look, made in code: a translucent shell one unit across at its rest scale with
// streaks circling inside it, and five launchers round its centre that raise their racks when
// enemies come near (an IronDomeView with its pool item).
class IronDomeContent {
public:
    static constexpr int SAMS = 5;
    static constexpr int TRAILS = 3;
    // The animator's bool parameter that raises the launchers' racks.
    static constexpr const char* ARMED = "Armed";

    static std::shared_ptr<Engine::ObjectTemplate> Template(
        const RocketContent::Services& services,
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines);
};

}  // namespace Quorvel::Rockets::View
