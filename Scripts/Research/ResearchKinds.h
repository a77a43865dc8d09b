/*
 * Describes the two research models to the generic model installer. Each kind names its interface,
 * model, presenter and creation arguments, and supplies a MakeModel that adds what only the
 * container can provide. The aliases in Generated give the resulting factories, storages and
 * installers short names, and ResearchInstaller.cpp installs the two installer bases.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Research/Data/ResearchLibrary.h"
#include "Research/ResearchJobModel.h"
#include "Research/SuperpowerResearchModel.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Research {

using ResearchJobReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<ResearchJobModel>;
// The research window binds its views to the local superpower's research; headless it binds nothing.
using SuperpowerResearchReactivePresenter =
    Quor::MVRP::Presenter::EmptyReactivePresenter<SuperpowerResearchModel>;

// The types after the presenter are the creation arguments. They must match MakeModel's parameters
// after the id in order and type: action, name, superpower id.
struct ResearchJobKind
    : Quor::MVRP::Installer::ModelKindDefinition<IResearchJob, ResearchJobModel, ResearchJobReactivePresenter,
                                                 std::shared_ptr<GameActions::IGameAction>, std::string,
                                                 int> {
    static std::shared_ptr<ResearchJobModel> MakeModel(Quor::DI::Container& c, int id,
                                                       std::shared_ptr<GameActions::IGameAction> action,
                                                       std::string researchName, int superpowerId) {
        // Callers pass just the action, the name and the superpower. The references needed to save
        // the action come from the container, so code that creates jobs need not know about
        // saving.
        return std::make_shared<ResearchJobModel>(id, std::move(action), std::move(researchName),
                                                  superpowerId,
                                                  c.Resolve<ResearchJobModel::ActionReferences>());
    }
};

// The single int makes this kind's factory a Create(int superpowerId), the same signature
// SuperpowerResearchFactory implements in order to wrap it.
struct SuperpowerResearchKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISuperpowerResearch, SuperpowerResearchModel,
                                                 SuperpowerResearchReactivePresenter, int> {
    // Every research model gets a tree of its own.
    static std::shared_ptr<SuperpowerResearchModel> MakeModel(Quor::DI::Container& c, int id,
                                                              int superpowerId) {
        // This relies on the library being bound as transient in ResearchInstaller.cpp. The model
        // also disposes its tree with itself, so a shared tree would be disposed under the other
        // superpowers.
        return std::make_shared<SuperpowerResearchModel>(id, superpowerId,
                                                         c.Resolve<Data::ResearchLibrary>());
    }
};

namespace Generated {
using ResearchJobFactory = Quor::MVRP::Installer::ModelKind<ResearchJobKind>::Factory;
using ResearchJobStorage = Quor::MVRP::Installer::ModelKind<ResearchJobKind>::Storage;
using ResearchJobReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<ResearchJobKind>::PresenterFactory;
using ResearchJobInstallerBase = Quor::MVRP::Installer::ModelKind<ResearchJobKind>::Installer;
using SuperpowerResearchModelFactory = Quor::MVRP::Installer::ModelKind<SuperpowerResearchKind>::Factory;
using SuperpowerResearchStorage = Quor::MVRP::Installer::ModelKind<SuperpowerResearchKind>::Storage;
using SuperpowerResearchReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<SuperpowerResearchKind>::PresenterFactory;
using SuperpowerResearchInstallerBase = Quor::MVRP::Installer::ModelKind<SuperpowerResearchKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Research

// Instantiated once, in ResearchInstaller.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Research::ResearchJobKind);
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Research::SuperpowerResearchKind);
