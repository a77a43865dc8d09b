#pragma once

#include <memory>

#include "Superweapons/SemeyLauncher/ISemeyView.h"
#include "Superweapons/SemeyLauncher/SemeyModel.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Superweapons::SemeyLauncher {

// Shows one launcher: a pooled view stood at its start facing its target, unfolding at once,
// firing a shot for each child launched and folding up when its last step begins; the view goes
// back to its pool with the launcher. A launcher continued mid-salvo shows the missiles already
// gone as gone. Without a view factory (headless) it shows nothing.
class SemeyReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<SemeyModel> {
public:
    SemeyReactivePresenter(const std::shared_ptr<SemeyModel>& model,
                           std::shared_ptr<ISemeyViewFactory> views);
    ~SemeyReactivePresenter() override;

    void BindDataSourceImpl(const std::shared_ptr<SemeyModel>& model) override;

protected:
    void DisposeImpl() override;

private:
    void OnChildrenLaunched(int launched);

    std::shared_ptr<ISemeyViewFactory> _weaponRepository;
    ISemeyViewFactory::Pooled pooled_;
    int _previousChildLaunched = 0;
    bool ended_ = false;
};

}  // namespace Quorvel::Superweapons::SemeyLauncher
