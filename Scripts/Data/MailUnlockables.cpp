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
          return std::vector<std::string>(values.begin(), values.end());
      }()) {
    for (const auto& value :
         reader.Read(Tables::INITIAL_VALUES, Tables::InitialValues::Headers::MAIL_SUPERWEAPONS).Values()) {
        if (auto type = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Rockets::WeaponType>(value)) {
            superweaponsNames_.push_back(*type);
        } else {
            Utilities::Logging::QuorLog::Error("Failed to parse unlockable superweapon: " +
                                               std::string(value));
        }
    }
}

bool MailUnlockables::IsSuperpowerUnlockableByMail(std::string_view countryName) const {
    return std::find(superpowerNames_.begin(), superpowerNames_.end(), countryName) != superpowerNames_.end();
}

}  // namespace Quorvel::Data
