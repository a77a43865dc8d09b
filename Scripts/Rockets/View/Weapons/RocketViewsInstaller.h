#pragma once

#include <functional>
#include <memory>

#include "di/IInstaller.h"
#include "engine/Scene/GameObject.h"

namespace Quor::DI {
class Container;
}

namespace Quorvel::Rockets::View {

class IAttackIndicator;

// Binds what shows a match's weapons on the globe, their pools and their effects under `root`
// (an object of the match's scene): the pooled visual effects and their controller (as
// IVFXFactory), the particle simulator, the fade material replacer, the weapon view pools and the
// rocket view factory (made when the match's services start), the path lines of the aiming states,
// and the rocket range circles. Without it the offenders and defenders bind no
// view.
class RocketViewsInstaller final : public Quor::DI::IInstaller {
public:
    // A tap on a flying weapon finds it on `tapLayer` (none below 0).
    explicit RocketViewsInstaller(std::weak_ptr<Engine::GameObject> root, int tapLayer = -1)
        : root_(std::move(root)), tapLayer_(tapLayer) {}
    void InstallBindings(Quor::DI::Container& container) override;

    // The visible aim markers (the attack's, the Dravel strike's, the out-of-range one), made under
    // one "Aim markers" object of `root` when the input of the match first asks for them.
    struct AimMarkerMakers {
        using Maker = std::function<std::shared_ptr<IAttackIndicator>(Quor::DI::Container&)>;
        Maker Attack;
        Maker Dravel;
        Maker OutOfRange;
    };
    static AimMarkerMakers AimMarkers(std::weak_ptr<Engine::GameObject> root);

private:
    std::weak_ptr<Engine::GameObject> root_;
    int tapLayer_;
};

}  // namespace Quorvel::Rockets::View
