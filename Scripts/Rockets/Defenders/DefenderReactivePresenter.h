#pragma once

#include <memory>

#include "Rockets/Defenders/DefenderModel.h"
#include "Rockets/View/Weapons/WeaponViewBinding.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/IStorage.h"

namespace Quor::DI {
class Container;
}

namespace Quorvel::Rockets::Defenders {

// Shows one interceptor on the globe through a pooled rocket view in its owner's colour; without
// rocket views it binds nothing. Ends when the interceptor's flight action is disposed.
class DefenderReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<DefenderModel> {
public:
    struct Collaborators {
        std::shared_ptr<View::RocketsViewRepository> Views;
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> Superpowers;
    };

    DefenderReactivePresenter(const std::shared_ptr<DefenderModel>& model, Collaborators with)
        : ReactivePresenter(model), c_(std::move(with)) {}

    static std::shared_ptr<DefenderReactivePresenter> Make(Quor::DI::Container& c,
                                                           const std::shared_ptr<DefenderModel>& model);

    void BindDataSourceImpl(const std::shared_ptr<DefenderModel>& model) override;
    View::RocketView* RocketView() const { return binding_ ? binding_->View() : nullptr; }

protected:
    void DisposeImpl() override;

private:
    Collaborators c_;
    std::unique_ptr<View::WeaponViewBinding> binding_;
};

}  // namespace Quorvel::Rockets::Defenders
