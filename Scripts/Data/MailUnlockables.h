#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/IMailUnlockables.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Data {

class MailUnlockables final : public IMailUnlockables {
public:
    // Reads "InitialValues" / "MailSuperpowers" and "MailSuperweapons"; a superweapon that is no
    // weapon-type name is logged and skipped.
    explicit MailUnlockables(const Quor::DataManagement::IDataRepositoryReader& reader);

    const std::vector<std::string>& SuperpowerNames() const override { return superpowerNames_; }
    const std::vector<Rockets::WeaponType>& SuperweaponsNames() const override { return superweaponsNames_; }
    bool IsSuperpowerUnlockableByMail(std::string_view countryName) const override;

    // The weapon types named by `values`; a name that is none is logged after `errorPrefix`
    // and skipped.
    static std::vector<Rockets::WeaponType> ParseSuperweapons(std::span<const std::string_view> values,
                                                              const std::string& errorPrefix);

private:
    std::vector<std::string> superpowerNames_;
    std::vector<Rockets::WeaponType> superweaponsNames_;
};

}  // namespace Quorvel::Data
