#pragma once

#include <memory>

#include "Superweapons/Trident/ITridentView.h"
#include "Superweapons/Trident/TridentModel.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Superweapons::Trident {

// Shows one Trident's carrier: hidden while its rocket flies, climbing from the flight target to
// the elevation target over the setup with its exhaust on, then still, its missiles going one by
// one. When the Trident goes the carrier fades out before it returns to its pool. Without a view
// factory (headless) it shows nothing.
class TridentReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<TridentModel> {
public:
    TridentReactivePresenter(const std::shared_ptr<TridentModel>& model,
                             std::shared_ptr<ITridentViewFactory> views);

    void BindDataSourceImpl(const std::shared_ptr<TridentModel>& model) override;

protected:
    void DisposeImpl() override;

private:
    std::shared_ptr<ITridentViewFactory> views_;
    ITridentViewFactory::Pooled pooled_;
    // The effects of the current action, and the watches of the current stage.
    Quor::Reactive::CompositeDisposable effects_;
    Quor::Reactive::CompositeDisposable stage_;
    bool shown_ = false;
};

}  // namespace Quorvel::Superweapons::Trident
