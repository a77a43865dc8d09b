/*
 * Describes to the generic ModelKind templates how a defender is built. MakeModel joins the id and
 * the launch data with services from the container, and MakePresenter leaves the work to the
 * presenter's own Make. The aliases in Generated all derive from this one description, and
 * DefenderInstaller installs the resulting bindings.
 */
#pragma once

#include <memory>

#include "Rockets/Defenders/DefenderInitializationData.h"
#include "Rockets/Defenders/DefenderModel.h"
#include "Rockets/Defenders/DefenderReactivePresenter.h"
#include "Rockets/Defenders/IDefender.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Rockets::Defenders {

// The template argument after the presenter is what a caller supplies at creation; MakeModel
// receives it after the id, so the two lists must change together.
struct DefenderKind
    : Quor::MVRP::Installer::ModelKindDefinition<IDefender, DefenderModel, DefenderReactivePresenter,
                                                 DefenderInitializationData> {
    static std::shared_ptr<DefenderModel> MakeModel(Quor::DI::Container& c, int id,
                                                    DefenderInitializationData data) {
        // The two reference factories are required, while the repository is fetched with
        // TryResolve, so the model has to cope with getting none.
        return std::make_shared<DefenderModel>(id, data, c.Resolve<DefenderModel::ActionReferences>(),
                                               c.Resolve<DefenderModel::OffenderReferences>(),
                                               c.TryResolve<IDefendersRepository>());
    }
    static std::shared_ptr<DefenderReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<DefenderModel>& model) {
        return DefenderReactivePresenter::Make(c, model);
    }
};

namespace Generated {
using DefenderFactory = Quor::MVRP::Installer::ModelKind<DefenderKind>::Factory;
using DefenderStorage = Quor::MVRP::Installer::ModelKind<DefenderKind>::Storage;
using DefenderReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<DefenderKind>::PresenterFactory;
using DefenderInstallerBase = Quor::MVRP::Installer::ModelKind<DefenderKind>::Installer;
}  // namespace Generated

// Binds the defender kind (factory, presenter factory, storage).
class DefenderInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Rockets::Defenders

// Instantiated once, in DefenderKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Rockets::Defenders::DefenderKind);
