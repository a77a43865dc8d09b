#pragma once

#include <memory>

#include "Rockets/Offenders/IImpactSpheresOverride.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Rockets/Offenders/OffendersHitHistoryModel.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Rockets::Offenders {

// The dirty-bomb warheads come back with the globe views; until then the history binds nothing.
using OffendersHitHistoryReactivePresenter =
    Quor::MVRP::Presenter::EmptyReactivePresenter<OffendersHitHistoryModel>;

struct OffendersHitHistoryKind
    : Quor::MVRP::Installer::ModelKindDefinition<IOffendersHitHistory, OffendersHitHistoryModel,
                                                 OffendersHitHistoryReactivePresenter> {};

namespace Generated {
using OffendersHitHistoryFactory = Quor::MVRP::Installer::ModelKind<OffendersHitHistoryKind>::Factory;
using OffendersHitHistoryStorage = Quor::MVRP::Installer::ModelKind<OffendersHitHistoryKind>::Storage;
using OffendersHitHistoryInstallerBase = Quor::MVRP::Installer::ModelKind<OffendersHitHistoryKind>::Installer;
}  // namespace Generated

// Records every impact in the match's hit history.
class OffendersHitHistoryController {
public:
    // Without an override every impact shows its sphere.
    OffendersHitHistoryController(
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<IOffendersHitHistory>> history,
        std::shared_ptr<const IImpactSpheresOverride> spheres);

    // Appends the offender's destination and impact radius; nothing while the match has no history.
    void OnRocketHit(const IOffender& offender);

private:
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<IOffendersHitHistory>> history_;
    std::shared_ptr<const IImpactSpheresOverride> spheres_;
};

// Binds the hit history's kind and, created at once, its controller.
class OffenderHitHistoryInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Rockets::Offenders

// Instantiated once, in OffendersHitHistoryKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Rockets::Offenders::OffendersHitHistoryKind);
