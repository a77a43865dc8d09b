/*
 * Turns the authored icon text into a list of weapon entries and answers lookups by searching it
 * from the front. Load reads the text and hands it to FromJson, which drops bad entries one by
 * one. Both getters go through Find, so they agree on which entry serves a weapon.
 */
#include "Superweapons/SuperweaponIconsRepository.h"

#include <nlohmann/json.hpp>

#include "Superweapons/AuthoredJson.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Superweapons {

using Utilities::Logging::QuorLog;

namespace {

// The test for the key comes first because at throws when it is missing; a number or null under
// the key counts as no text.
bool IsText(const nlohmann::json& entry, const char* key) {
    return entry.contains(key) && entry.at(key).is_string();
}

}  // namespace

SuperweaponIconsRepository SuperweaponIconsRepository::FromJson(std::string_view text) {
    std::vector<SuperweaponIconData> data;
    // With exceptions turned off, a text that does not parse gives a discarded value, which is no
    // object and so fails the check below instead of throwing.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !IsText(document, "emptyIcon") || !document.contains("icons") ||
        !document.at("icons").is_array()) {
        QuorLog::Error("The superweapon icons are not an empty icon and a list of weapon icons");
        return SuperweaponIconsRepository({}, std::move(data));
    }
    for (const auto& entry : document.at("icons")) {
        const bool record = entry.is_object() && IsText(entry, "weapon") && IsText(entry, "plusIcon") &&
                            IsText(entry, "readyIcon");
        // A weapon name that TryParse rejects ends like a malformed record, so both are reported
        // and skipped in one place.
        const auto weapon =
            record ? Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Rockets::WeaponType>(
                         entry.at("weapon").get<std::string>())
                   : std::nullopt;
        if (!weapon) {
            QuorLog::Error("A superweapon icon entry without a weapon type and its two icons is skipped: " +
                           entry.dump());
            continue;
        }
        data.push_back(
            {*weapon, entry.at("plusIcon").get<std::string>(), entry.at("readyIcon").get<std::string>()});
    }
    return SuperweaponIconsRepository(document.at("emptyIcon").get<std::string>(), std::move(data));
}

SuperweaponIconsRepository SuperweaponIconsRepository::Load(const std::filesystem::path& file) {
    return FromJson(ReadAuthoredText(file, "superweapon icons"));
}

// The pointer leads into data_ and is good only while that list lives; the getters copy the string
// out at once.
const SuperweaponIconData* SuperweaponIconsRepository::Find(Rockets::WeaponType weapon) const {
    for (const auto& entry : data_) {
        if (entry.Weapon == weapon) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<std::string> SuperweaponIconsRepository::GetPlusIcon(Rockets::WeaponType weapon) const {
    const auto* entry = Find(weapon);
    return entry ? std::optional(entry->PlusIcon) : std::nullopt;
}

std::optional<std::string> SuperweaponIconsRepository::GetReadyIcon(Rockets::WeaponType weapon) const {
    const auto* entry = Find(weapon);
    return entry ? std::optional(entry->ReadyIcon) : std::nullopt;
}

}  // namespace Quorvel::Superweapons
