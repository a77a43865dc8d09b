#pragma once

#include <filesystem>

#include "di/IInstaller.h"

namespace Quorvel::UiImplementation::Announcements {

// The match's announcements: the presenter on the game window's regular and major banners, the
// authored repository (Ui/Announcements.json under `assetsFolder`), the announcers of every
// payload (cities and imminent impacts throttled in real time), the five superpower announcers
// by kind, the diplomacy announcer with its own queue on the "Diplomacy" window's banner (none
// until that window carries one) and the win-unlocks announcer on the banner of whichever
// ending window opens. Installed into the game scene before the features that post.
class AnnouncementsInstaller final : public Quor::DI::IInstaller {
public:
    explicit AnnouncementsInstaller(std::filesystem::path assetsFolder) : assets_(std::move(assetsFolder)) {}
    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::filesystem::path assets_;
};

}  // namespace Quorvel::UiImplementation::Announcements
