#pragma once

#include <memory>

#include "Superpowers/SuperpowerModel.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Superpowers {

// Binds a superpower to what shows it on the globe: its emblem over its authored capital and,
// for the local player, the fog of war. Headless there is nothing to show, so it binds nothing.
class SuperpowerReactivePresenter : public Quor::MVRP::Presenter::ReactivePresenter<SuperpowerModel> {
public:
    using ReactivePresenter::ReactivePresenter;
    void BindDataSourceImpl(const std::shared_ptr<SuperpowerModel>&) override {}
};

}  // namespace Quorvel::Superpowers
