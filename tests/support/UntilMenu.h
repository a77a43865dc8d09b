#pragma once

namespace Quorvel::Application {
class ApplicationRun;
}

namespace Quorvel::Testing {

// Steps a run made with a fixed step until start-up ends, at most `maxFrames` frames; whether
// the main menu opened. A fixed step waits for the file work it started, so no pause is needed
// between frames.
bool StepUntilMenu(Application::ApplicationRun& run, int maxFrames = 3000);

}  // namespace Quorvel::Testing
