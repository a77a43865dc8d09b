#pragma once

#include <memory>

#include "Diplomacy/TalksModel.h"
#include "Diplomacy/TreatyModel.h"
#include "Diplomacy/WorldDiplomacyModel.h"
#include "Serialization/PropertySerializationFactory.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quor::DataManagement {
class IDataRepositoryReader;
}

namespace Quorvel::Diplomacy {

// The pacts and talks have no views of their own; the diplomacy window, the treaty lines and the
// HUD summary follow the world's collections through the view's presenter (Diplomacy/View),
// which the game scene binds above the screens.
using WorldDiplomacyModelPresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<WorldDiplomacyModel>;
using TreatyReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<TreatyModel>;
using TalksReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<TalksModel>;

struct WorldDiplomacyKind : Quor::MVRP::Installer::ModelKindDefinition<IWorldDiplomacy, WorldDiplomacyModel,
                                                                       WorldDiplomacyModelPresenter> {
    static std::shared_ptr<WorldDiplomacyModel> MakeModel(Quor::DI::Container& c, int id);
};

struct TreatyKind : Quor::MVRP::Installer::ModelKindDefinition<ITreaty, TreatyModel, TreatyReactivePresenter,
                                                               std::shared_ptr<ITreaty::PowerList>> {
    static std::shared_ptr<TreatyModel> MakeModel(Quor::DI::Container& c, int id,
                                                  std::shared_ptr<ITreaty::PowerList> members);
};

struct TalksKind
    : Quor::MVRP::Installer::ModelKindDefinition<ITalks, TalksModel, TalksReactivePresenter,
                                                 std::shared_ptr<Superpowers::ISuperpower>,
                                                 std::shared_ptr<Superpowers::ISuperpower>, ITalks::PowerList,
                                                 std::shared_ptr<GameActions::IGameAction>> {};

namespace Generated {
using WorldDiplomacyInstallerBase = Quor::MVRP::Installer::ModelKind<WorldDiplomacyKind>::Installer;
using TreatyInstallerBase = Quor::MVRP::Installer::ModelKind<TreatyKind>::Installer;
using TalksInstallerBase = Quor::MVRP::Installer::ModelKind<TalksKind>::Installer;
}  // namespace Generated

using TreatyFactory = Quor::MVRP::Model::IModelFactory<ITreaty, std::shared_ptr<ITreaty::PowerList>>;
using TalksFactory =
    Quor::MVRP::Model::IModelFactory<ITalks, std::shared_ptr<Superpowers::ISuperpower>,
                                     std::shared_ptr<Superpowers::ISuperpower>, ITalks::PowerList,
                                     std::shared_ptr<GameActions::IGameAction>>;
using WorldDiplomacyFactory = Quor::MVRP::Model::IModelFactory<IWorldDiplomacy>;

// The references to pacts the world diplomacy saves.
using TreatyPropertySerializationFactory = Serialization::PropertySerializationFactory<ITreaty>;

// " Diplomacy" "TalksDuration" in seconds; 0 when it does not parse or there are no tables.
int DiplomacyTalksDuration(const Quor::DataManagement::IDataRepositoryReader* reader);

}  // namespace Quorvel::Diplomacy

QUOR_EXTERN_KIND_INSTALLER(Quorvel::Diplomacy::WorldDiplomacyKind);
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Diplomacy::TreatyKind);
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Diplomacy::TalksKind);
