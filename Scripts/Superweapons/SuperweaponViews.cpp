/*
 * Gathers from the container what superweapon view pools are built with: their services and their
 * parent object.
 */
#include "Superweapons/SuperweaponViews.h"

#include "Globe/IGlobeInfo.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "VisualEffects/VFX/IVFXFactory.h"

namespace Quorvel::Superweapons {

Rockets::View::RocketContent::Services SuperweaponViewServices(Quor::DI::Container& c) {
    Rockets::View::RocketContent::Services services;
    // The loop is the one required service; the TryResolve ones may stay null.
    services.Updates = c.Resolve<Quor::QuorTime::Update::ILoopManager>();
    services.Frames = c.TryResolve<Engine::FrameLoop>();
    services.Time = c.TryResolve<Quor::QuorTime::TimeControl::ITimeManager>();
    services.Callbacks = c.TryResolve<GameActions::IActionCallbacksInput>();
    services.Effects = c.TryResolve<VisualEffects::IVFXFactory>();
    // Without a globe the radius keeps the default of Services.
    if (const auto globe = c.TryResolve<Globe::IGlobeInfo>()) {
        services.GlobeRadius = globe->Radius();
    }
    return services;
}

std::weak_ptr<Engine::GameObject> WeaponViewsParent(Quor::DI::Container& c) {
    const auto weapons = c.TryResolve<Rockets::View::WeaponViewRepository>();
    // Weak, so a pool built from it must check for expiry.
    return weapons ? weapons->Parent() : std::weak_ptr<Engine::GameObject>{};
}

}  // namespace Quorvel::Superweapons
