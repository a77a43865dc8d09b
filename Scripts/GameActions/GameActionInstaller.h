#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::GameActions {

// Binds the action kind (factory, presenter factory, storage), both controllers, which are
// created with the scene's services and live as long as its container, and the saved form
// of references to actions.
class GameActionInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::GameActions
