/*
 * Turns an interceptor's model into the subject of a weapon view binding and holds that binding
 * until disposal. `Make` gathers the optional collaborators, and the bind step copies id, type,
 * level and owner colour once while passing the path as a getter. The binding is given a callback
 * that disposes the presenter.
 */
#include "Rockets/Defenders/DefenderReactivePresenter.h"

#include "Superpowers/SuperpowerExtensions.h"
#include "di/Container.h"

namespace Quorvel::Rockets::Defenders {

std::shared_ptr<DefenderReactivePresenter> DefenderReactivePresenter::Make(
    Quor::DI::Container& c, const std::shared_ptr<DefenderModel>& model) {
    Collaborators with;
    with.Views = c.TryResolve<View::RocketsViewRepository>();
    with.Superpowers = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
    return std::make_shared<DefenderReactivePresenter>(model, std::move(with));
}

void DefenderReactivePresenter::BindDataSourceImpl(const std::shared_ptr<DefenderModel>& model) {
    if (!model || !c_.Views) {
        return;
    }
    View::WeaponViewBinding::Subject subject;
    subject.Model = model;
    subject.Id = model->Id();
    subject.TypeLevel = WeaponTypeLevel{model->StaticData().Type(), model->Level()};
    // The getter holds a plain pointer, which does not keep the model alive, so it must not be
    // called once the model is gone.
    DefenderModel* raw = model.get();
    subject.Trajectory = [raw]() -> const Easings::Easing* { return &raw->Trajectory(); };
    // An interceptor is its launching superpower's: the owner of its flight.
    const auto action = model->Action();
    // With no superpower storage, no action or no matching owner, the tint stays at the subject's
    // default.
    const auto owner = c_.Superpowers && action
                           ? Superpowers::SuperpowerExtensions::Find(*c_.Superpowers, action->Owner())
                           : nullptr;
    if (owner && owner->StaticData()) {
        subject.Tint = owner->StaticData()->Color();
    }
    subject.Effects = View::WeaponViewBinding::EffectsKind::Defender;
    subject.TrajectoryIsObserved = false;
    binding_ = std::make_unique<View::WeaponViewBinding>(c_.Views, std::move(subject), [this] { Dispose(); });
}

// `binding_` is null when nothing was bound. It is disposed but not reset: this can run from the
// binding's own callback, and a reset there would destroy the object still executing.
void DefenderReactivePresenter::DisposeImpl() {
    if (binding_) {
        binding_->Dispose();
    }
}

}  // namespace Quorvel::Rockets::Defenders
