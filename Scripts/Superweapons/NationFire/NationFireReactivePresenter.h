#pragma once

#include <memory>

#include "Superweapons/NationFire/INationFireView.h"
#include "Superweapons/NationFire/NationFireModel.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Superweapons::NationFire {

// Shows one fire: a view over the nation's country, its effects at a fresh spot near it for
// every burning period. Without a view factory (headless) it shows nothing.
class NationFireReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<NationFireModel> {
public:
    // Degrees of random offset of the effects around the nation.
    static constexpr float NATION_FIRE_SPREAD = 3.0f;

    // `spread` draws the offsets: the views' own source, so what is shown never moves the
    // match's draws.
    NationFireReactivePresenter(const std::shared_ptr<NationFireModel>& model,
                                std::shared_ptr<INationFireViewFactory> views,
                                std::shared_ptr<Engine::IRandomSource> spread);

    void BindDataSourceImpl(const std::shared_ptr<NationFireModel>& model) override;

protected:
    void DisposeImpl() override;

private:
    std::shared_ptr<INationFireViewFactory> views_;
    std::shared_ptr<Engine::IRandomSource> spread_;
    std::shared_ptr<INationFireView> view_;
};

}  // namespace Quorvel::Superweapons::NationFire
