#pragma once

#include <memory>

#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Superweapons/TableSuperweaponController.h"

namespace Quorvel::Superweapons::RocketWeapons {

// A superweapon that is one special rocket: launched from the user's capital at the aim point
// as an ordinary offender of its "Offenders" row (one Attack action of the row's level-0
// delivery time), so it can be intercepted, and hits where it lands.
class RocketSuperweaponController : public TableSuperweaponController {
public:
    struct Services {
        Slots Machines;
        std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> Launcher;
        std::shared_ptr<const Rockets::IOffendersRepository> Rows;
    };

    RocketSuperweaponController(Rockets::WeaponType weapon, const Services& services,
                                const SuperweaponValues& values);

    // The blast radius of its row.
    float EffectRange() const override { return launchRow_->ImpactRadius(); }

protected:
    std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) override;

    // The row the rocket is launched with: the table's, unless a weapon holds one of its own.
    const Rockets::OffenderData& LaunchRow() const { return *launchRow_; }
    void SetLaunchRow(const Rockets::OffenderData& row) { launchRow_ = &row; }
    Rockets::Offenders::OffensiveRocketLauncher& Launcher() const { return *launcher_; }

private:
    std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> launcher_;
    const Rockets::OffenderData* launchRow_;
};

}  // namespace Quorvel::Superweapons::RocketWeapons
