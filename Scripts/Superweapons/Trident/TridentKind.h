#pragma once

#include <memory>

#include "Superweapons/Trident/TridentModel.h"
#include "Superweapons/Trident/TridentReactivePresenter.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Superweapons::Trident {

struct TridentKind
    : Quor::MVRP::Installer::ModelKindDefinition<ITrident, TridentModel, TridentReactivePresenter,
                                                 std::shared_ptr<Superpowers::ISuperpower>, glm::vec3,
                                                 std::shared_ptr<GameActions::IGameAction>> {
    // A new carrier (one with an owner) gets its missiles and a shuffled firing order; a loaded
    // one gets them from its bytes.
    static std::shared_ptr<TridentModel> MakeModel(Quor::DI::Container& c, int id,
                                                   std::shared_ptr<Superpowers::ISuperpower> owner,
                                                   glm::vec3 target,
                                                   std::shared_ptr<GameActions::IGameAction> action);
    // Shown through the carrier views bound for the match (a stand-in of a test first), when any.
    static std::shared_ptr<TridentReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<TridentModel>& model);
};

namespace Generated {
using TridentFactory = Quor::MVRP::Installer::ModelKind<TridentKind>::Factory;
using TridentStorage = Quor::MVRP::Installer::ModelKind<TridentKind>::Storage;
using TridentReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<TridentKind>::PresenterFactory;
// Binds the carriers' factory, presenter factory and saved storage.
using TridentInstallerBase = Quor::MVRP::Installer::ModelKind<TridentKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::Trident

// Instantiated once, in TridentModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::Trident::TridentKind);
