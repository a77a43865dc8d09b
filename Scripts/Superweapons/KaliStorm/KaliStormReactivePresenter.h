#pragma once

#include <memory>

#include "GameActions/IActionCallbacksInput.h"
#include "Superweapons/KaliStorm/IKaliStormView.h"
#include "Superweapons/KaliStorm/KaliStormModel.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Superweapons::KaliStorm {

// Shows one storm: its dome grows over the first tenth of the storm and shrinks over the last,
// and goes back to its pool with the storm. Without a view factory (headless) it shows nothing.
class KaliStormReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<KaliStormModel> {
public:
    // The share of the storm's duration each of the grow and shrink animations takes.
    static constexpr float ANIMATION_TIME_RATIO = 0.1f;

    KaliStormReactivePresenter(const std::shared_ptr<KaliStormModel>& model,
                               std::shared_ptr<IKaliStormViewFactory> views,
                               std::shared_ptr<GameActions::IActionCallbacksInput> callbacks);

    void BindDataSourceImpl(const std::shared_ptr<KaliStormModel>& model) override;

protected:
    void DisposeImpl() override;

private:
    std::shared_ptr<IKaliStormViewFactory> views_;
    std::shared_ptr<GameActions::IActionCallbacksInput> callbacks_;
    std::shared_ptr<IKaliStormView> view_;
    // Dropped at disposal: the shrink callback outlives nothing it reaches.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Quorvel::Superweapons::KaliStorm
