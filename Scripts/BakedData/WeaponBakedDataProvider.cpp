/*
 * Indexes the baked assets by weapon type once, at construction, and answers lookups from that
 * map.
 */
#include "BakedData/WeaponBakedDataProvider.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "logging/QuorLog.h"

namespace Quorvel::BakedData {

WeaponBakedDataProvider::WeaponBakedDataProvider(const std::vector<WeaponBakedData>& data) {
    for (const auto& asset : data) {
        // emplace keeps the first entry and reports false for a repeated type, which is raised as
        // an error so that the result never depends on asset order.
        if (!data_.emplace(asset.Weapon(), asset.Data()).second) {
            throw std::invalid_argument(
                "Baked data for WeaponType " +
                std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(asset.Weapon())) +
                " is given twice");
        }
    }
}

WeaponData WeaponBakedDataProvider::GetData(Rockets::WeaponType weapon) const {
    auto found = data_.find(weapon);
    if (found == data_.end()) {
        Utilities::Logging::QuorLog::Warning(
            fmt::format("Baked data for WeaponType: {0} was not found!",
                        Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(weapon)));
        return WeaponData::Empty();
    }
    // Returned by value, so a caller's changes do not reach the map.
    return found->second;
}

}  // namespace Quorvel::BakedData
