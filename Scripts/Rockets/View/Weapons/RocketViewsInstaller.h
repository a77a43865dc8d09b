#pragma once

#include <memory>

#include "di/IInstaller.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

// Binds what shows a match's weapons on the globe, their pools and their effects under `root`
// (an object of the match's scene): the pooled visual effects and their controller (as
// IVFXFactory), the particle simulator, the fade material replacer, the weapon view pools and the
// rocket view factory (made when the match's services start), the path lines of the aiming states,
// the rocket range circles, and the aim markers. Without it the offenders and defenders bind no
// view.
class RocketViewsInstaller final : public Quor::DI::IInstaller {
public:
    // A tap on a flying weapon finds it on `tapLayer` (none below 0).
    explicit RocketViewsInstaller(std::weak_ptr<Engine::GameObject> root, int tapLayer = -1)
        : root_(std::move(root)), tapLayer_(tapLayer) {}
    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::weak_ptr<Engine::GameObject> root_;
    int tapLayer_;
};

}  // namespace Quorvel::Rockets::View
