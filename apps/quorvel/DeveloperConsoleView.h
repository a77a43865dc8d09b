#pragma once

namespace Quorvel::Apps {

// Draws the running match's developer console with the immediate-mode UI's own widgets: the
// toggle button, the entry with its commit button and the lines, newest first.
void DrawDeveloperConsole();

}  // namespace Quorvel::Apps
