#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::GameActions {

// Binds the action kind (factory, presenter factory, storage) and both controllers, which
// are created with the scene's services and live as long as its container.
class GameActionInstaller final : public Quor::DI::IInstaller {
public:
    // Reads the local player's superpower (the one the turbo switch speeds up) once, when
    // the controller is made.
    using LocalSuperpowerSource = std::function<std::optional<int>(Quor::DI::Container&)>;

    GameActionInstaller() = default;
    explicit GameActionInstaller(LocalSuperpowerSource localSuperpower) : localSuperpower_(std::move(localSuperpower)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    LocalSuperpowerSource localSuperpower_;
};

}  // namespace Quorvel::GameActions
