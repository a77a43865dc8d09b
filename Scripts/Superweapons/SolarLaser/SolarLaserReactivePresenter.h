#pragma once

#include <memory>

#include "Superweapons/SolarLaser/ISolarLaserView.h"
#include "Superweapons/SolarLaser/SolarLaserModel.h"
#include "Superweapons/SolarLaser/SolarLaserValues.h"
#include "VisualEffects/IImpactPainter.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "reactive/CompositeDisposable.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Superweapons::SolarLaser {

namespace Utilities {
class RotationHandle;
class GroundBurnHandle;
class TearDownHandle;
}  // namespace Utilities

// Shows one laser's satellite: it rises from the capital over the setup, hides during the flight
// (the flying offender's own view shows it) and rides above the beam during the attack, burning
// the ground. When the laser goes after its attack began the beam travels on while the view fades;
// a laser that goes earlier (shot down in flight) returns its view at once. Without a view
// factory (headless) it shows nothing.
class SolarLaserReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<SolarLaserModel> {
public:
    struct Services {
        std::shared_ptr<ISolarLaserViewFactory> Views;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        std::shared_ptr<VisualEffects::IImpactPainter> Impacts;
        // The globe's radius: the beam's length is the orbit's radius less it.
        float GlobeRadius = 1.0f;
        // Degrees.
        float DamageRadius = 0.0f;
        float TickInterval = 0.0f;
        // What the ground burn paints with.
        VisualEffects::BrushSelection ImpactBrush;
    };

    SolarLaserReactivePresenter(const std::shared_ptr<SolarLaserModel>& model, Services services);
    ~SolarLaserReactivePresenter() override;

    void BindDataSourceImpl(const std::shared_ptr<SolarLaserModel>& model) override;

    // The satellite's rotation while it rises: `up` away from the globe at the orbit point above
    // the capital, forward along the great circle towards the flight target.
    static glm::quat SetupRotation(const glm::vec3& initial, const glm::vec3& target);
    // Where the attacking satellite stands at an attack progress, and how it is turned:
    // `angle` degrees about the radial axis on top of facing along the sweep.
    struct Pose {
        glm::vec3 Position;
        glm::quat Rotation;
    };
    // What the beam needs of its laser, kept when the attack begins so the beam moves on after
    // the laser is gone.
    struct Snapshot {
        glm::vec3 StartPosition{0.0f};
        glm::vec3 Target{0.0f};
        float TargetAltitude = 0.0f;
        float AttackLength = 0.0f;
        float AttackTime = 0.0f;
    };
    static Pose AttackPose(const Snapshot& laser, float progress, float angle);

protected:
    void DisposeImpl() override;

private:
    void RunSetup(const std::shared_ptr<SolarLaserModel>& model);
    void RunAttack(const std::shared_ptr<SolarLaserModel>& model);

    Services s_;
    ISolarLaserViewFactory::Pooled pooled_;
    Quor::Reactive::CompositeDisposable stage_;
    // The view's effects on the current action.
    Quor::Reactive::CompositeDisposable effects_;
    std::shared_ptr<Utilities::RotationHandle> rotation_;
    std::shared_ptr<Utilities::GroundBurnHandle> burn_;
    // The laser as it was when its attack began: the tear-down moves the beam on with it.
    std::shared_ptr<Snapshot> dummy_;
};

}  // namespace Quorvel::Superweapons::SolarLaser
