#pragma once

#include <memory>
#include <vector>

#include "Achievements/IAchievementsDatabase.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "di/IInstaller.h"

namespace Quorvel::Achievements {

// The application-wide achievements: the database, the checker, the unlocks and the refreshers
// (the list provider, the per-superpower provider and the unlocks manager initialize late in this
// order; the platform manager first reports at the first progression write).
class AchievementsInstaller final : public Quor::DI::IInstaller {
public:
    AchievementsInstaller(std::shared_ptr<IAchievementsDatabase> database,
                          std::vector<Superweapons::SuperweaponBinding> bindings)
        : database_(std::move(database)), bindings_(std::move(bindings)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<IAchievementsDatabase> database_;
    std::vector<Superweapons::SuperweaponBinding> bindings_;
};

}  // namespace Quorvel::Achievements
