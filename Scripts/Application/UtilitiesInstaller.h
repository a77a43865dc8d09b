#pragma once

#include <filesystem>
#include <functional>

#include "di/IInstaller.h"

namespace Quorvel::Application {

// Utility services that the menu and the game scenes see: the player's options over the
// preferences store, the volume controller, and the newsletter submitter (its pending file and
// settings live in the persistent data folder; without settings it sends nothing).
class UtilitiesInstaller final : public Quor::DI::IInstaller {
public:
    using ScreenDimension = std::function<int()>;

    UtilitiesInstaller(ScreenDimension screenWidth, ScreenDimension screenHeight,
                       std::filesystem::path persistentDataPath = {})
        : screenWidth_(std::move(screenWidth)),
          screenHeight_(std::move(screenHeight)),
          persistentDataPath_(std::move(persistentDataPath)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    ScreenDimension screenWidth_;
    ScreenDimension screenHeight_;
    std::filesystem::path persistentDataPath_;
};

}  // namespace Quorvel::Application
