/*
 * Drives a pooled launcher view from its model: binding takes a view, places it, starts the
 * unfolding, then listens to the folding step and to the count of children. Disposing gives the
 * view back and clears the pointer to it, which the callbacks test before they touch the view.
 */
#include "Superweapons/SemeyLauncher/SemeyReactivePresenter.h"

#include <utility>

#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"

namespace Quorvel::Superweapons::SemeyLauncher {

using GameActions::GameActionType;

namespace {

// A composite takes its running part's type, so the part is looked for among its parts.
std::shared_ptr<GameActions::IGameAction> LauncherStep(const GameActions::IGameAction& action,
                                                       GameActionType type) {
    // The first part of the wanted type wins and null parts are skipped; without a match the
    // caller gets null and subscribes to nothing.
    for (const auto& part : action.InnerActions()) {
        if (part && part->Type() == type) {
            return part;
        }
    }
    return nullptr;
}

}  // namespace

SemeyReactivePresenter::SemeyReactivePresenter(const std::shared_ptr<SemeyModel>& model,
                                               std::shared_ptr<ISemeyViewFactory> views)
    : ReactivePresenter(model), _weaponRepository(std::move(views)) {}

SemeyReactivePresenter::~SemeyReactivePresenter() = default;

void SemeyReactivePresenter::BindDataSourceImpl(const std::shared_ptr<SemeyModel>& model) {
    if (!_weaponRepository || !model) {
        return;
    }
    pooled_ = _weaponRepository->Create();
    const auto view = pooled_.View;
    if (!view) {
        return;
    }
    view->Place(model->Start(), FaceTargetWithUpPrimary(model->Target(), model->Start()));
    auto& subscriptions = Subscriptions();
    const auto action = model->Action();
    if (action) {
        view->AttachEffects(action, subscriptions);
    }
    view->OnSemeyStart();
    if (const auto fold = action ? LauncherStep(*action, GameActionType::Deconstruct) : nullptr) {
        // The step may report itself active more than once; ended_ lets the folding play a single
        // time.
        subscriptions += fold->GetProperty<bool>("IsActive").Subscribe([this](const bool& active) {
            if (active && !ended_ && pooled_.View) {
                ended_ = true;
                pooled_.View->OnSemeyEnd();
            }
        });
    }
    // Set before subscribing, so a first report of the current value counts as no change and plays
    // no shot. With 5 saved, missiles 0 to 4 are sent off below and a report of 5 is ignored.
    _previousChildLaunched = model->ChildrenLaunched();
    // Continued mid-salvo: the missiles that left before the save are not on the rack.
    for (int child = 0; child < _previousChildLaunched; ++child) {
        view->OnMissileShoot(child);
    }
    subscriptions += model->GetProperty<int>("ChildrenLaunched").Subscribe([this](const int& launched) {
        OnChildrenLaunched(launched);
    });
}

void SemeyReactivePresenter::OnChildrenLaunched(int launched) {
    if (launched == _previousChildLaunched || !pooled_.View) {
        return;
    }
    _previousChildLaunched = launched;
    pooled_.View->OnSemeyShoot();
    // Children are indexed from 0, so the newest one is the total less one: a change from 4 to 5
    // sends off missile 4.
    pooled_.View->OnMissileShoot(launched - 1);
}

void SemeyReactivePresenter::DisposeImpl() {
    // The member is emptied before the handle is disposed, so a repeated call finds null and
    // releases nothing.
    if (const auto release = std::exchange(pooled_.Release, nullptr)) {
        release->Dispose();
    }
    pooled_.View = nullptr;
}

}  // namespace Quorvel::Superweapons::SemeyLauncher
