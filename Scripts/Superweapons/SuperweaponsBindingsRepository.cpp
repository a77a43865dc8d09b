/*
 * Reads the authored pairs of superpower and superweapon from JSON text into a list that keeps
 * their order. Load fetches the text, and FromJson checks it in two stages, first the document as
 * a whole and then each entry, so a bad entry costs only itself.
 */
#include "Superweapons/SuperweaponsBindingsRepository.h"

#include <nlohmann/json.hpp>

#include "Superweapons/AuthoredJson.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Superweapons {

using Utilities::Logging::QuorLog;

SuperweaponsBindingsRepository SuperweaponsBindingsRepository::FromJson(std::string_view text) {
    std::vector<SuperweaponBinding> bindings;
    const auto document = nlohmann::json::parse(text, nullptr, false);
    // Points into document and copies nothing. A text that did not parse gives a discarded value,
    // which is no object, so it ends as null here.
    const auto* list =
        document.is_object() && document.contains("bindings") ? &document.at("bindings") : nullptr;
    if (!list || !list->is_array()) {
        QuorLog::Error("The superweapon bindings are not a list of superpower and superweapon pairs");
        return SuperweaponsBindingsRepository(std::move(bindings));
    }
    for (const auto& entry : *list) {
        const bool pair = entry.is_object() && entry.contains("superpower") &&
                          entry.contains("superweapon") && entry.at("superpower").is_string() &&
                          entry.at("superweapon").is_string();
        const auto weapon =
            pair ? Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Rockets::WeaponType>(
                       entry.at("superweapon").get<std::string>())
                 : std::nullopt;
        if (!weapon) {
            QuorLog::Error("A superweapon binding without a superpower and a weapon type is skipped: " +
                           entry.dump());
            continue;
        }
        // Several entries for one superpower are all kept; the lookup by name stops at the first.
        bindings.push_back({entry.at("superpower").get<std::string>(), *weapon});
    }
    return SuperweaponsBindingsRepository(std::move(bindings));
}

SuperweaponsBindingsRepository SuperweaponsBindingsRepository::Load(const std::filesystem::path& file) {
    return FromJson(ReadAuthoredText(file, "superweapon bindings"));
}

}  // namespace Quorvel::Superweapons
