#pragma once

#include <memory>
#include <utility>

#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Globe/IGlobeInfo.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Nations {

// The world of a match: the nation kind, the damage dealer, the country controller and the
// nations controller (eager, in this order), the globe and its damage-point mesh, and the
// saved references to nations. The globe and the mesh are the ones the loaded globe scene
// carries. Needs the country kind, the action engine, the superpowers and the static data.
class NationsInstaller final : public Quor::DI::IInstaller {
public:
    NationsInstaller(std::shared_ptr<Globe::IGlobeInfo> globe,
                     std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh)
        : globe_(std::move(globe)), pointMesh_(std::move(pointMesh)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<Globe::IGlobeInfo> globe_;
    std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh_;
};

}  // namespace Quorvel::Nations
