#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "Research/Data/ResearchTreeNode.h"
#include "Rockets/WeaponType.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Bots {

// What each superweapon is worth to the bots, from the "Superweapons" table.
class SuperweaponsPerception {
public:
    // A row whose id is not exactly a weapon type's name is logged and skipped.
    explicit SuperweaponsPerception(const Quor::DataManagement::IDataRepositoryReader& data);

    // The weapon's row; all zeros for a weapon without one.
    Research::Data::ResearchValue GetPerception(Rockets::WeaponType weapon) const;

    // The weapon type named exactly so: letter case counts, and neither blanks nor numbers are
    // taken for a name.
    static std::optional<Rockets::WeaponType> ParseWeaponName(std::string_view name);

private:
    std::map<Rockets::WeaponType, Research::Data::ResearchValue> values_;
};

}  // namespace Quorvel::Bots
