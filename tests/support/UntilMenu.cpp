/*
 * Steps only while the run is Starting; reaching maxFrames or any state other than MenuOpen gives
 * false.
 */
#include "UntilMenu.h"

#include "Application/ApplicationRun.h"

namespace Quorvel::Testing {

bool StepUntilMenu(Application::ApplicationRun& run, int maxFrames) {
    for (int frame = 0; frame < maxFrames && run.GetState() == Application::ApplicationRun::State::Starting;
         ++frame) {
        run.Step();
    }
    return run.GetState() == Application::ApplicationRun::State::MenuOpen;
}

}  // namespace Quorvel::Testing
