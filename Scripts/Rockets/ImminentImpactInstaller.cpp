/*
 * Binds a single impact reaction service and fills its inputs from the container. Offenders,
 * nations, superpowers and callbacks are resolved as required services. The announcer, the session
 * storage and the defence service are only tried, so a container without them is handled.
 */
#include "Rockets/ImminentImpactInstaller.h"

#include <memory>

#include "Game/Session/ISession.h"
#include "Rockets/Defenders/IDefenseService.h"
#include "Rockets/ImminentImpactReactionService.h"

namespace Quorvel::Rockets {

namespace {

// Gives -1 when the session storage, its session or the session's description is missing; each
// step is guarded by the one before.
int LocalPower(Quor::DI::Container& c) {
    const auto sessions = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
    const auto session = sessions ? sessions->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description ? description->SelectedSuperpower() : -1;
}

}  // namespace

void ImminentImpactInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<ImminentImpactReactionService>()
        .AsSingle([](Quor::DI::Container& c) {
            ImminentImpactReactionService::Services s;
            s.offenders = c.Resolve<ImminentImpactReactionService::Storage<Offenders::IOffender>>();
            s.nations = c.Resolve<Nations::INationsController>();
            s.superpowers = c.Resolve<ImminentImpactReactionService::Storage<Superpowers::ISuperpower>>();
            s.callbacks = c.Resolve<GameActions::IActionCallbacksInput>();
            s.announcer = c.TryResolve<ImminentImpactReactionService::Announcer>();
            // Read once while the service is built, so the session must already be stored by then;
            // a later selection does not change this number.
            s.localPower = LocalPower(c);
            if (auto defence = c.TryResolve<Defenders::IDefenseService>()) {
                // The lambda holds its own shared pointer, which keeps the defence service alive
                // as long as the callback exists.
                s.isTargeted = [defence](const Offenders::IOffender& rocket) {
                    return defence->IsRocketAlreadyTargeted(rocket);
                };
            }
            return std::make_shared<ImminentImpactReactionService>(std::move(s));
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
}

}  // namespace Quorvel::Rockets
