#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Superweapons/IronDome/IIronDomeView.h"
#include "Superweapons/IronDome/IronDomeModel.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superweapons::IronDome {

// Fires each volley the dome's handler chooses: every target added aims its launcher and
// shoots through the dome's shoot command. With a view factory the launchers aim and fire from
// their muzzles and the dome unfolds and folds with its steps; without one (headless) the shots
// leave from the dome's centre.
class IronDomeReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<IronDomeModel> {
public:
    static constexpr float ANIMATION_TRIGGER_AREA_RADIUS_MULTIPLIER = 1.1f;

    // The dome's shoot command for its owner, aimed at `Target` and fired from the muzzle it is
    // given.
    class ShootTargetCommand final : public Quor::MVRP::Command::CommandOf<glm::vec3> {
    public:
        ShootTargetCommand(std::shared_ptr<IronDomeShoot> shoot, int superpowerId)
            : shoot_(std::move(shoot)), superpowerId_(superpowerId) {}

        using CommandOf::CanExecute;
        bool CanExecute() override { return Target != nullptr && shoot_ != nullptr; }

        std::shared_ptr<Rockets::Offenders::IOffender> Target;

    protected:
        void ExecuteImpl() override;

    private:
        std::shared_ptr<IronDomeShoot> shoot_;
        int superpowerId_;
    };

    IronDomeReactivePresenter(const std::shared_ptr<IronDomeModel>& model,
                              std::shared_ptr<IIronDomeViewFactory> views);

    void BindDataSourceImpl(const std::shared_ptr<IronDomeModel>& model) override;
    const std::shared_ptr<ShootTargetCommand>& TargetCommand() const { return shootTarget_; }

protected:
    void DisposeImpl() override;

private:
    void Shoot(std::size_t launcher, const std::shared_ptr<Rockets::Offenders::IOffender>& target);
    void ShowView(IronDomeModel& model);

    std::shared_ptr<IIronDomeViewFactory> views_;
    std::shared_ptr<IIronDomeView> view_;
    bool folding_ = false;
    std::shared_ptr<ShootTargetCommand> shootTarget_;
    Quor::Reactive::Subscription commandSet_;
};

}  // namespace Quorvel::Superweapons::IronDome
