/*
 * Builds a launcher's model from its start data, registers what is saved and what can be observed,
 * and holds the recipes by which the installer makes the model and its presenter. Both recipes use
 * TryResolve, so a service that is not bound arrives as null and does not stop the creation.
 */
#include "Superweapons/SemeyLauncher/SemeyModel.h"

#include "Serialization/SavedReference.h"
#include "Superweapons/SemeyLauncher/SemeyKind.h"
#include "Superweapons/SemeyLauncher/SemeyViews.h"
#include "di/Container.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Superweapons::SemeyLauncher::SemeyKind>::Installer;

namespace Quorvel::Superweapons::SemeyLauncher {

SemeyModel::SemeyModel(int id, const SemeyData& data, const std::shared_ptr<ActionReferences>& actions)
    : SerializableModel(id), start_(data.Start), target_(data.Target), owner_(data.Owner) {
    // The cascade is set up before the action is assigned, so the link already stands when the
    // first action arrives.
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    _action.SetValue(data.Action);
    Save("Start", start_);
    Save("Target", target_);
    Save("Owner", owner_);
    Save("ChildrenLaunched", _childrenLaunched);
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", actions, _action));
    // Only the count and the action can change after construction, so only they are streams;
    // start, target and owner are just saved.
    RegisterDataStreams({Quor::MVRP::Model::Single("_childrenLaunched", &_childrenLaunched),
                         Quor::MVRP::Model::Single("_action", &_action)});
}

std::shared_ptr<SemeyModel> SemeyKind::MakeModel(Quor::DI::Container& c, int id, SemeyData data) {
    return std::make_shared<SemeyModel>(id, data, c.TryResolve<SemeyModel::ActionReferences>());
}

std::shared_ptr<SemeyReactivePresenter> SemeyKind::MakePresenter(Quor::DI::Container& c,
                                                                 const std::shared_ptr<SemeyModel>& model) {
    std::shared_ptr<ISemeyViewFactory> views = c.TryResolve<ISemeyViewFactory>();
    if (!views) {
        views = c.TryResolve<SemeyViewFactory>();
    }
    return std::make_shared<SemeyReactivePresenter>(model, std::move(views));
}

}  // namespace Quorvel::Superweapons::SemeyLauncher
