#pragma once

#include "di/IInstaller.h"

namespace Quorvel::UiImplementation {

// The match side of the HUD's widgets: the doomsday clock's presenter (made at once), which
// follows the pause window of the application's screens and the match's countries. Installed
// into the game scene's scope; a run without the pause window or the proxy binds nothing.
class GameWidgetsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::UiImplementation
