#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Development {

// The main menu's developer actions over the menu window, when the scene has one. Installed by
// the menu scope of the developer build only.
class MainMenuCheatsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Development
