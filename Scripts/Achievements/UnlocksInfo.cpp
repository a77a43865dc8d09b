/*
 * Builds and extends the two sets that the unlock queries read. The constructor parses the table
 * into the initial lists and fills the sets from them, Init() repeats that fill and adds the mail
 * rewards, and UnlockAchievement() adds what an achievement's binding brings. Inserting into a set
 * skips what it already holds, so repeating a step does not change the counts.
 */
#include "Achievements/UnlocksInfo.h"

#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"

namespace Quorvel::Achievements {

using Quor::DataManagement::Generated::Tables;

namespace {

// A weapon type by its name, letter case ignored.
std::optional<Rockets::WeaponType> ParseWeapon(std::string_view value) {
    for (const auto& entry : EnumNames(Rockets::WeaponType{})) {
        if (Quorvel::Text::EqualsIgnoreCase(entry.name, value)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace

UnlocksInfo::UnlocksInfo(const Quor::DataManagement::IDataRepositoryReader& reader,
                         std::shared_ptr<ProgressionAccess> progression,
                         std::shared_ptr<const Data::IMailUnlockables> mail)
    : progression_(std::move(progression)), mail_(std::move(mail)) {
    for (const auto& value :
         reader.Read(Tables::INITIAL_VALUES, Tables::InitialValues::Headers::INITIAL_SUPERPOWERS).Values()) {
        initialSuperpowers_.emplace_back(value);
    }
    for (const auto& value :
         reader.Read(Tables::INITIAL_VALUES, Tables::InitialValues::Headers::INITIAL_SUPERWEAPONS).Values()) {
        if (const auto type = ParseWeapon(value)) {
            initialSuperweapons_.push_back(*type);
        } else {
            Utilities::Logging::QuorLog::Error("Unrecognized superweapon " + std::string(value));
        }
    }
    // The queries work before Init() is called, but the mail rewards are still missing at that
    // point.
    superpowers_.insert(initialSuperpowers_.begin(), initialSuperpowers_.end());
    superweapons_.insert(initialSuperweapons_.begin(), initialSuperweapons_.end());
}

void UnlocksInfo::Init() {
    superpowers_.insert(initialSuperpowers_.begin(), initialSuperpowers_.end());
    superweapons_.insert(initialSuperweapons_.begin(), initialSuperweapons_.end());
    AddMailUnlocks();
}

void UnlocksInfo::AddMailUnlocks() {
    if (!progression_ || !mail_ || !progression_->Read().MailSubmitted) {
        return;
    }
    // begin() and end() come from two separate calls, so the getter has to return a reference to
    // one lasting container; two copies would give unrelated iterators.
    superpowers_.insert(mail_->SuperpowerNames().begin(), mail_->SuperpowerNames().end());
    superweapons_.insert(mail_->SuperweaponsNames().begin(), mail_->SuperweaponsNames().end());
}

void UnlocksInfo::UnlockAchievement(const Superweapons::SuperweaponBinding& binding, bool reportUnlocks) {
    // The second member tells whether the name was new, so a superpower already held from any
    // source is not announced again.
    const bool added = superpowers_.insert(binding.Superpower).second;
    if (added && reportUnlocks) {
        superpowerUnlocked_.Raise(binding.Superpower);
    }
    // None stands for a binding without a superweapon; storing it would raise
    // UnlockedSuperweaponsCount() by one.
    if (binding.Superweapon != Rockets::WeaponType::None) {
        superweapons_.insert(binding.Superweapon);
    }
}

}  // namespace Quorvel::Achievements
