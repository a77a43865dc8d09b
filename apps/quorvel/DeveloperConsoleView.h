#pragma once

namespace Quorvel::Apps {

// Draws the running match's developer console with the immediate-mode UI's own widgets: the
// toggle button, the entry with its commit button and the lines, newest first.
void DrawDeveloperConsole();

// Everything the developer build draws over the game: in a match the console and the send-logs
// button; on the main menu the panel of developer actions, which Tab shows and hides.
void DrawDeveloperTools();

}  // namespace Quorvel::Apps
