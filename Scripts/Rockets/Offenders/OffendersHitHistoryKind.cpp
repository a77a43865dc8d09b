/*
 * Turns rocket hits into entries of the match's hit history and installs the bindings for it. The
 * controller looks up the history on each hit rather than keeping it, so it follows whatever the
 * storage holds at that moment.
 */
#include "Rockets/Offenders/OffendersHitHistoryKind.h"

#include <utility>

namespace Quorvel::Rockets::Offenders {

OffendersHitHistoryController::OffendersHitHistoryController(
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<IOffendersHitHistory>> history,
    std::shared_ptr<const IImpactSpheresOverride> spheres)
    : history_(std::move(history)), spheres_(std::move(spheres)) {}

void OffendersHitHistoryController::OnRocketHit(const IOffender& offender) {
    const auto history = history_->Value();
    if (!history) {
        return;
    }
    const auto type = offender.OffenderData().Type();
    // An override that answers false still leaves an entry; only its sphere flag changes.
    history->HitHistory().Add(HitHistoryEntry{offender.Destination(), offender.OffenderData().ImpactRadius(),
                                              !spheres_ || spheres_->ShowsImpactSpheres(type)});
}

void OffenderHitHistoryInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::OffendersHitHistoryInstallerBase{});
    container.Bind<OffendersHitHistoryController>()
        .AsSingle([](Quor::DI::Container& c) {
            // The history storage is required and resolved outright, while the override is
            // optional and may be null.
            return std::make_shared<OffendersHitHistoryController>(
                c.Resolve<Quor::MVRP::Storage::ISingletonStorage<IOffendersHitHistory>>(),
                c.TryResolve<IImpactSpheresOverride>());
        })
        .NonLazy();
}

}  // namespace Quorvel::Rockets::Offenders

template class Quor::MVRP::Installer::ModelKind<
    Quorvel::Rockets::Offenders::OffendersHitHistoryKind>::Installer;
