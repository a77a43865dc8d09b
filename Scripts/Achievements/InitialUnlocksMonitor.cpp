/*
 * Answers which superpowers and superweapons the player holds without earning achievements. The
 * constructor copies the starting values into two lists once, and the queries combine those lists
 * with the mail rewards. The mail part is consulted only while MailSubmitted() holds, so a sign-up
 * recorded during play shows in the next answer without any refresh.
 */
#include "Achievements/InitialUnlocksMonitor.h"

#include <algorithm>

#include "Data/MailUnlockables.h"
#include "data-management/Generated/Tables.h"

namespace Quorvel::Achievements {

using Quor::DataManagement::Generated::Tables;

InitialUnlocksMonitor::InitialUnlocksMonitor(const Quor::DataManagement::IDataRepositoryReader& reader,
                                             std::shared_ptr<const Data::IMailUnlockables> mail,
                                             std::shared_ptr<ProgressionAccess> progression)
    : mail_(std::move(mail)), progression_(std::move(progression)) {
    for (const auto& value :
         reader.Read(Tables::INITIAL_VALUES, Tables::InitialValues::Headers::INITIAL_SUPERPOWERS).Values()) {
        superpowers_.emplace_back(value);
    }
    superweapons_ = Data::MailUnlockables::ParseSuperweapons(
        reader.Read(Tables::INITIAL_VALUES, Tables::InitialValues::Headers::INITIAL_SUPERWEAPONS).Values(),
        "Failed to parse initial superweapon: ");
}

bool InitialUnlocksMonitor::MailSubmitted() const {
    // The null checks come first, so with either pointer missing the answer is false. The callers
    // depend on this and use mail_ without a check of their own.
    return mail_ && progression_ && progression_->Read().MailSubmitted;
}

int InitialUnlocksMonitor::UnlockedSuperpowersCount() const {
    int count = static_cast<int>(superpowers_.size());
    if (MailSubmitted()) {
        for (const auto& name : mail_->SuperpowerNames()) {
            // A mail superpower that is also an initial one adds nothing: with initial {A, B} and
            // mail {B, C} the count is 2 + 0 + 1 = 3.
            count += std::find(superpowers_.begin(), superpowers_.end(), name) == superpowers_.end() ? 1 : 0;
        }
    }
    return count;
}

bool InitialUnlocksMonitor::IsSuperpowerUnlocked(const std::string& name) const {
    return std::find(superpowers_.begin(), superpowers_.end(), name) != superpowers_.end() ||
           (MailSubmitted() && mail_->IsSuperpowerUnlockableByMail(name));
}

bool InitialUnlocksMonitor::IsSuperweaponUnlocked(Rockets::WeaponType type) const {
    if (std::find(superweapons_.begin(), superweapons_.end(), type) != superweapons_.end()) {
        return true;
    }
    // Must stay ahead of the lookup below, since mail_ may be null until this check has passed.
    if (!MailSubmitted()) {
        return false;
    }
    const auto& mail = mail_->SuperweaponsNames();
    return std::find(mail.begin(), mail.end(), type) != mail.end();
}

}  // namespace Quorvel::Achievements
