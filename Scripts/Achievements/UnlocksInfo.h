#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Achievements/IUnlocksMonitor.h"
#include "Data/IMailUnlockables.h"
#include "PersistentData/PersistentProgressionData.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "data-management/IDataRepositoryReader.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "reactive/Event.h"

namespace Quorvel::Achievements {

// The superpowers and superweapons unlocked in this run: the "InitialValues" ones, the
// newsletter's once the player signed up, and those of earned achievements. The sets only grow;
// they are rebuilt at every start from the progression.
class UnlocksInfo final : public IUnlocksMonitor {
public:
    using ProgressionAccess =
        PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>;

    // A superweapon of the table that names no weapon type is logged and left out.
    UnlocksInfo(const Quor::DataManagement::IDataRepositoryReader& reader,
                std::shared_ptr<ProgressionAccess> progression,
                std::shared_ptr<const Data::IMailUnlockables> mail);

    int UnlockedSuperweaponsCount() const override { return static_cast<int>(superweapons_.size()); }
    int UnlockedSuperpowersCount() const override { return static_cast<int>(superpowers_.size()); }
    bool IsSuperpowerUnlocked(const std::string& name) const override { return superpowers_.contains(name); }
    bool IsSuperweaponUnlocked(Rockets::WeaponType type) const override {
        return superweapons_.contains(type);
    }
    Quor::Reactive::Event<const std::string&>& SuperpowerUnlocked() override { return superpowerUnlocked_; }

    // The initial values again, then the newsletter's.
    void Init();
    // The newsletter's superpowers and superweapons once the progression records the sign-up;
    // raises nothing.
    void AddMailUnlocks();
    // The binding's superpower (announced when it is new and `reportUnlocks`) and superweapon.
    void UnlockAchievement(const Superweapons::SuperweaponBinding& binding, bool reportUnlocks);

private:
    std::vector<std::string> initialSuperpowers_;
    std::vector<Rockets::WeaponType> initialSuperweapons_;
    std::set<std::string, std::less<>> superpowers_;
    std::set<Rockets::WeaponType> superweapons_;
    std::shared_ptr<ProgressionAccess> progression_;
    std::shared_ptr<const Data::IMailUnlockables> mail_;
    Quor::Reactive::Event<const std::string&> superpowerUnlocked_;
};

}  // namespace Quorvel::Achievements
