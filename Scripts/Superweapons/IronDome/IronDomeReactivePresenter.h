#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "Rockets/AreaOfEffect/IAreaOfEffectHandler.h"
#include "Superweapons/IronDome/IIronDomeView.h"
#include "Superweapons/IronDome/IronDomeModel.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superweapons::IronDome {

// Fires each volley the dome's handler chooses: every target added aims its launcher and
// shoots through the dome's shoot command. With a view factory the launchers aim and fire from
// their muzzles, the dome unfolds and folds with its steps and its launchers ready themselves
// while any offender is within 1.1 times its zone (a trigger zone of its own); without one
// (headless) the shots leave from the dome's centre.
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

    using AreaFactory = Quor::MVRP::Model::IModelFactory<Rockets::AreaOfEffect::IAreaOfEffect, int,
                                                         Rockets::AreaOfEffect::AreaOfEffectType, glm::vec3,
                                                         float, std::shared_ptr<GameActions::IGameAction>>;
    using AreaHandlerFactory = Quor::MVRP::Model::IModelFactory<Rockets::AreaOfEffect::IAreaOfEffectHandler,
                                                                int, Rockets::AreaOfEffect::AreaOfEffectType>;

    // Without the zone factories the launchers never ready themselves.
    IronDomeReactivePresenter(const std::shared_ptr<IronDomeModel>& model,
                              std::shared_ptr<IIronDomeViewFactory> views,
                              std::shared_ptr<AreaFactory> areas = nullptr,
                              std::shared_ptr<AreaHandlerFactory> areaHandlers = nullptr);

    void BindDataSourceImpl(const std::shared_ptr<IronDomeModel>& model) override;
    const std::shared_ptr<ShootTargetCommand>& TargetCommand() const { return shootTarget_; }

protected:
    void DisposeImpl() override;

private:
    void Shoot(std::size_t launcher, const std::shared_ptr<Rockets::Offenders::IOffender>& target);
    void ShowView(IronDomeModel& model);
    void BindAction(Rockets::AreaOfEffect::IAreaOfEffect& aoe,
                    const std::shared_ptr<GameActions::IGameAction>& action);
    void MakeTriggerArea(Rockets::AreaOfEffect::IAreaOfEffect& aoe,
                         const std::shared_ptr<GameActions::IGameAction>& action);
    void CountOffender(int change);

    std::shared_ptr<IIronDomeViewFactory> views_;
    std::shared_ptr<AreaFactory> areas_;
    std::shared_ptr<AreaHandlerFactory> areaHandlers_;
    std::shared_ptr<IIronDomeView> view_;
    // Set once the view follows the steps of the dome's action.
    bool bound_ = false;
    // Offenders of every owner within the trigger zone.
    int offendersInRange_ = 0;
    bool folding_ = false;
    // Dropped at disposal: the trigger zone's commands reach nothing after it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<ShootTargetCommand> shootTarget_;
    Quor::Reactive::Subscription commandSet_;
};

}  // namespace Quorvel::Superweapons::IronDome
