/*
 * Declares an unlock monitor that works out its answers on demand from two fixed lists and two
 * shared services. The lists are filled by the constructor and no other method changes them, so a
 * later change in an answer comes from the progression or the mail rewards.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Achievements/IUnlocksMonitor.h"
#include "Data/IMailUnlockables.h"
#include "PersistentData/PersistentProgressionData.h"
#include "data-management/IDataRepositoryReader.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "reactive/Event.h"

namespace Quorvel::Achievements {

// What is unlocked without achievements: the "InitialValues" superpowers and superweapons,
// and the newsletter's once the progression records the sign-up (read whenever asked).
class InitialUnlocksMonitor final : public IUnlocksMonitor {
public:
    using ProgressionAccess =
        PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>;

    InitialUnlocksMonitor(const Quor::DataManagement::IDataRepositoryReader& reader,
                          std::shared_ptr<const Data::IMailUnlockables> mail,
                          std::shared_ptr<ProgressionAccess> progression);

    int UnlockedSuperpowersCount() const override;
    bool IsSuperpowerUnlocked(const std::string& name) const override;
    bool IsSuperweaponUnlocked(Rockets::WeaponType type) const override;
    // This class does not raise the event itself, so a mail unlock is noticed by asking again, not
    // by subscribing.
    Quor::Reactive::Event<const std::string&>& SuperpowerUnlocked() override { return superpowerUnlocked_; }

private:
    bool MailSubmitted() const;

    std::vector<std::string> superpowers_;
    std::vector<Rockets::WeaponType> superweapons_;
    // May be null, as may progression_; the answers then rest on the initial lists alone.
    std::shared_ptr<const Data::IMailUnlockables> mail_;
    std::shared_ptr<ProgressionAccess> progression_;
    Quor::Reactive::Event<const std::string&> superpowerUnlocked_;
};

}  // namespace Quorvel::Achievements
