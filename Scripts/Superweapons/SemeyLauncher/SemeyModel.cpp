/*
 * Wires a launcher's state for disposal, saving and change streams, all in the model's
 * constructor, and instantiates the installer template declared extern in the header.
 */
#include "Superweapons/SemeyLauncher/SemeyModel.h"

#include "Serialization/SavedReference.h"
#include "di/Container.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Superweapons::SemeyLauncher::SemeyKind>::Installer;

namespace Quorvel::Superweapons::SemeyLauncher {

SemeyModel::SemeyModel(int id, const SemeyData& data, const std::shared_ptr<ActionReferences>& actions)
    : SerializableModel(id), start_(data.Start), target_(data.Target), owner_(data.Owner) {
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    _action.SetValue(data.Action);
    Save("Start", start_);
    Save("Target", target_);
    Save("Owner", owner_);
    Save("ChildrenLaunched", _childrenLaunched);
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", actions, _action));
    // Only the launch count and the action get streams; start, target and owner have no setters on
    // the model.
    RegisterDataStreams({Quor::MVRP::Model::Single("_childrenLaunched", &_childrenLaunched),
                         Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::Superweapons::SemeyLauncher
