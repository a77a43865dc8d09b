#pragma once

#include <functional>

#include "di/IInstaller.h"

namespace Quorvel::Application {

// Utility services that the menu and the game scenes see: the player's options over the
// preferences store, and the volume controller.
class UtilitiesInstaller final : public Quor::DI::IInstaller {
public:
    using ScreenDimension = std::function<int()>;

    UtilitiesInstaller(ScreenDimension screenWidth, ScreenDimension screenHeight)
        : screenWidth_(std::move(screenWidth)), screenHeight_(std::move(screenHeight)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    ScreenDimension screenWidth_;
    ScreenDimension screenHeight_;
};

}  // namespace Quorvel::Application
