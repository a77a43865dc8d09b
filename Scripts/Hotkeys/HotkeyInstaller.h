#pragma once

#include <filesystem>

#include "di/IInstaller.h"

namespace Quorvel::Hotkeys {

// The application's key bindings: the authored default map (Assets/Input/Hotkeys.json) as
// IHotkeyBindMap and the one HotkeyConfig that the rebinding window edits and every match's
// hotkey monitor reads.
class HotkeyInstaller final : public Quor::DI::IInstaller {
public:
    explicit HotkeyInstaller(std::filesystem::path defaultsFile) : file_(std::move(defaultsFile)) {}
    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::filesystem::path file_;
};

}  // namespace Quorvel::Hotkeys
