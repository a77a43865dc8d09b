/*
 * Reads two columns of the initial values table once, at construction, and answers from its own
 * copies afterwards. Superpower names are kept as text without a check, while superweapon names go
 * through ParseSuperweapons and become enum values. The reader is not kept, so later changes to
 * the table do not show here.
 */
#include "Data/MailUnlockables.h"

#include <algorithm>

#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"

namespace Quorvel::Data {

using Quor::DataManagement::Generated::Tables;

MailUnlockables::MailUnlockables(const Quor::DataManagement::IDataRepositoryReader& reader)
    : superpowerNames_([&reader] {
          const auto values =
              reader.Read(Tables::INITIAL_VALUES, Tables::InitialValues::Headers::MAIL_SUPERPOWERS).Values();
          // Builds owned strings, so the stored names do not depend on the reader's storage.
          return std::vector<std::string>(values.begin(), values.end());
      }()),
      superweaponsNames_(ParseSuperweapons(
          reader.Read(Tables::INITIAL_VALUES, Tables::InitialValues::Headers::MAIL_SUPERWEAPONS).Values(),
          "Failed to parse unlockable superweapon: ")) {}

std::vector<Rockets::WeaponType> MailUnlockables::ParseSuperweapons(std::span<const std::string_view> values,
                                                                    const std::string& errorPrefix) {
    std::vector<Rockets::WeaponType> types;
    for (const auto& value : values) {
        // Names that parse keep their order and their duplicates.
        if (auto type = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Rockets::WeaponType>(value)) {
            types.push_back(*type);
        } else {
            Utilities::Logging::QuorLog::Error(errorPrefix + std::string(value));
        }
    }
    return types;
}

bool MailUnlockables::IsSuperpowerUnlockableByMail(std::string_view countryName) const {
    return std::find(superpowerNames_.begin(), superpowerNames_.end(), countryName) != superpowerNames_.end();
}

}  // namespace Quorvel::Data
