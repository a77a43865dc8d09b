/*
 * Binds the presenter, the visuals repository and the announcers that turn game payloads into
 * banners. The factories look up what they need in the container they are given: ServicesOf
 * gathers the shared services, BannerOf finds a window's banner and Prepare gives it its loop and
 * sound. An announcer takes its priority, colour and sound settings from the repository, except
 * the diplomacy and win-unlocks ones, which work on banners of their own windows. Windows,
 * palette, icons and sound are optional lookups, so the bindings also work without them.
 */
#include "UiImplementation/Announcements/AnnouncementsInstaller.h"

#include <memory>

#include "Audio/Components/AudioLibrary.h"
#include "Audio/SFX/ISFXFactory.h"
#include "UiImplementation/Announcements/AnnouncementBanner.h"
#include "UiImplementation/Announcements/AnnouncementView.h"
#include "UiImplementation/Announcements/Announcers.h"
#include "UiImplementation/Widgets/AbilityButton.h"
#include "UiImplementation/Windows/GameWindow.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowIDs.h"
#include "UiSystem/SuperpowerAnnouncementType.h"
#include "di/Container.h"

namespace Quorvel::UiImplementation::Announcements {

namespace {

using Quor::DI::Container;
using Quor::QuorTime::Update::ILoopManager;

// The presenter is fetched with Resolve, so building any announcer also brings in the presenter
// and, through its factory, the prepared game window banners. The other services use TryResolve
// and may stay null, which AnnouncerServices allows for.
AnnouncerServices ServicesOf(Container& c) {
    AnnouncerServices s;
    s.Presenter = c.Resolve<AnnouncementsPresenter>();
    s.Palette = c.TryResolve<ColorPalette::ColorPalettePreset>();
    s.Localization = c.TryResolve<Engine::Localization::LocalizationManager>();
    s.Icons = c.TryResolve<UITools::IconLibrary>();
    s.Superpowers = c.TryResolve<Superpowers::ISuperpowersReader>();
    return s;
}

// The banner of the window of that id, made ready for this match (none without one).
std::weak_ptr<AnnouncementView> BannerOf(Container& c, std::string_view id) {
    // No manager, no such window and a window that owns no banner all end in the same empty
    // result, because dynamic_cast of a null pointer is null.
    auto ui = c.TryResolve<UiSystem::UiManager>();
    auto window = ui ? ui->GetWindow(std::string(id)) : nullptr;
    if (const auto* owner = dynamic_cast<const IAnnouncementBannerOwner*>(window.get())) {
        return owner->AnnouncementBanner();
    }
    return {};
}

// A banner's sound is a clip of the library played as an interface sound; without sound (a
// headless run) banners are silent.
AnnouncementView::SoundPlayer SoundsOf(Container& c) {
    auto sfx = c.TryResolve<Audio::ISFXFactory>();
    auto library = c.TryResolve<Audio::AudioLibrary>();
    if (!sfx || !library) {
        // Becomes an empty std::function, which ShowAnnouncement tests before it calls the player.
        return nullptr;
    }
    // Captures both shared pointers by value, so the factory and the library live as long as the
    // view holds this player. A name without a clip plays nothing.
    return [sfx, library](const std::string& name) {
        if (auto clip = library->Clip(name)) {
            sfx->GetSFX(std::move(clip), false)->Play();
        }
    };
}

// Gives a view the loop that times its hold and fade. An empty or expired banner is skipped, and
// the loop manager is then not resolved either.
void Prepare(Container& c, const std::weak_ptr<AnnouncementView>& banner) {
    if (auto view = banner.lock()) {
        view->Init(c.Resolve<ILoopManager>(), SoundsOf(c));
    }
}

}  // namespace

void AnnouncementsInstaller::InstallBindings(Container& container) {
    container.Bind<AnnouncementsPresenter>().As<UiSystem::IAnnouncementsPresenter>().AsSingle(
        [](Container& c) {
            std::weak_ptr<AnnouncementView> regular;
            std::weak_ptr<AnnouncementView> major;
            // Without a game window both pointers stay empty; the presenter is still created, so
            // announcers can resolve it.
            if (auto window = c.TryResolve<GameWindow>()) {
                regular = window->Widgets().RegularAnnouncement;
                major = window->Widgets().MajorAnnouncement;
            }
            Prepare(c, regular);
            Prepare(c, major);
            return std::make_shared<AnnouncementsPresenter>(regular, major);
        });
    // Load runs here, during installation, and not in a factory: the file is read once and the one
    // instance is shared by the announcers below.
    container.Bind<AnnouncementsVisualsRepository>().FromInstance(
        std::make_shared<AnnouncementsVisualsRepository>(
            AnnouncementsVisualsRepository::Load(assets_ / "Ui" / "Announcements.json")));
    // Captures nothing, so the factories can copy it freely; the repository is looked up in the
    // container passed to them.
    const auto visuals = [](Container& c) { return c.Resolve<AnnouncementsVisualsRepository>(); };

    container.Bind<ResearchAnnouncer>()
        .As<UiSystem::IAnnouncer<Research::ResearchAnnouncementData>>()
        .AsSingle([visuals](Container& c) {
            // The announcer takes its visual data by value and so keeps its own copy of these
            // settings.
            return std::make_shared<ResearchAnnouncer>(visuals(c)->ResearchCompleted, ServicesOf(c),
                                                       c.TryResolve<Research::Data::ResearchIconsMapping>());
        });
    container.Bind<SuperweaponResearchAnnouncer>()
        .As<UiSystem::IAnnouncer<Research::SuperweaponResearchAnnouncementData>>()
        .AsSingle([visuals](Container& c) {
            return std::make_shared<SuperweaponResearchAnnouncer>(visuals(c)->SuperweaponResearchStarted,
                                                                  ServicesOf(c),
                                                                  c.TryResolve<SuperweaponIconsRepository>());
        });
    // The buffer is what gets bound to the interface, and the reporter inside it is reachable only
    // through it, so posts cannot bypass the throttle. With a buffer time of 2 seconds, a post at
    // 0 is shown, one at 1 is dropped without restarting the timer, and one at 2.5 is shown again.
    container.Bind<BufferedAnnouncer<Cities::CityData>>()
        .As<UiSystem::IAnnouncer<Cities::CityData>>()
        .AsSingle([visuals](Container& c) {
            const auto v = visuals(c);
            return std::make_shared<BufferedAnnouncer<Cities::CityData>>(
                std::make_shared<CityDestroyedAnnouncementReporter>(v->CityDestroyed, ServicesOf(c),
                                                                    v->CityDestroyedIcon),
                v->CityDestroyedBufferTime, c.Resolve<ILoopManager>());
        });
    // Has a buffer and timer of its own, so a destroyed city does not suppress an impact warning.
    container.Bind<BufferedAnnouncer<UiSystem::ImminentImpactAnnouncementData>>()
        .As<UiSystem::IAnnouncer<UiSystem::ImminentImpactAnnouncementData>>()
        .AsSingle([visuals](Container& c) {
            const auto v = visuals(c);
            return std::make_shared<BufferedAnnouncer<UiSystem::ImminentImpactAnnouncementData>>(
                std::make_shared<ImminentImpactAnnouncer>(v->ImminentImpact, ServicesOf(c),
                                                          v->ImminentImpactIcon),
                v->ImminentImpactBufferTime, c.Resolve<ILoopManager>());
        });
    // These announcers share one payload type, so they are collected in a table by kind instead of
    // each being bound to the interface. Destruction, Surrender and Unlock pass no icon and show
    // the superpower's emblem; the other two pass an icon from the repository.
    container.Bind<UiSystem::SuperpowerAnnouncers>().AsSingle([visuals](Container& c) {
        using Type = UiSystem::SuperpowerAnnouncementType;
        const auto v = visuals(c);
        auto announcers = std::make_shared<UiSystem::SuperpowerAnnouncers>();
        announcers->Set(Type::Destruction, std::make_shared<SuperpowerAnnihilationAnnouncer>(
                                               v->SuperpowerDestruction, ServicesOf(c)));
        announcers->Set(Type::Surrender, std::make_shared<SuperpowerSurrenderAnnouncer>(
                                             v->SuperpowerSurrender, ServicesOf(c)));
        announcers->Set(Type::Unlock,
                        std::make_shared<ConquerUnlocksAnnouncer>(v->SuperpowerUnlock, ServicesOf(c)));
        announcers->Set(Type::Dravel,
                        std::make_shared<DravelAnnouncer>(v->Dravel, ServicesOf(c), v->DravelIcon));
        announcers->Set(Type::ArsenalReduction,
                        std::make_shared<ArsenalReductionAnnouncer>(v->ArsenalReduction, ServicesOf(c),
                                                                    v->ArsenalReductionIcon));
        return announcers;
    });
    container.Bind<DiplomacyAnnouncer>()
        .As<UiSystem::IAnnouncer<Diplomacy::DiplomacyAnnouncementData>>()
        .AsSingle([](Container& c) {
            auto banner = BannerOf(c, UiSystem::WindowIDs::DIPLOMACY);
            // Needed here because the presenter's factory prepares only the game window's banners;
            // without a loop this one would never time its hold and fade.
            Prepare(c, banner);
            return std::make_shared<DiplomacyAnnouncer>(ServicesOf(c), banner);
        });
    container.Bind<WinUnlocksAnnouncer>().As<UiSystem::IAnnouncer<std::string>>().AsSingle([](Container& c) {
        std::vector<WinUnlocksAnnouncer::EndingWindow> windows;
        auto ui = c.TryResolve<UiSystem::UiManager>();
        // Both ending windows are registered, since which one opens is not known yet. Without a UI
        // manager the list stays empty.
        for (const auto id : {UiSystem::WindowIDs::ENDING, UiSystem::WindowIDs::TRUE_ENDING}) {
            auto window = ui ? ui->GetWindow(std::string(id)) : nullptr;
            if (!window) {
                continue;
            }
            auto banner = BannerOf(c, id);
            Prepare(c, banner);
            // EndingWindow stores weak pointers, so the announcer does not keep a window alive. A
            // window without a banner is still listed, with an empty banner pointer.
            windows.push_back({window, banner});
        }
        return std::make_shared<WinUnlocksAnnouncer>(ServicesOf(c), std::move(windows));
    });
}

}  // namespace Quorvel::UiImplementation::Announcements
