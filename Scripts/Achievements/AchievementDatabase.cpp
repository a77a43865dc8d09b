/*
 * Turns a JSON text into typed achievement lists and answers lookups over them. Load() reads the
 * file and hands its text to FromJson(), which goes through one list at a time with tolerant
 * member readers, so a bad entry costs a log line and not the whole load. The three requirement
 * lists come first, because unlocks and descriptions refer to them by position and are checked
 * against their sizes. The finished Lists value is moved into the database, whose lookups are
 * linear scans that take the first match.
 */
#include "Achievements/AchievementDatabase.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::Achievements {

using nlohmann::json;
using Utilities::Logging::QuorLog;

namespace {

// Missing and wrongly typed members both give an empty string, so a caller that requires the text
// has to test for emptiness.
std::string TextOf(const json& entry, const char* key) {
    return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
}

// A flag counts as set for a JSON true alone; 1 or "true" reads as false.
bool FlagOf(const json& entry, const char* key) {
    return entry.contains(key) && entry[key].is_boolean() && entry[key].get<bool>();
}

// An integer member; false when it is missing or no whole number of int32's range.
bool IntOf(const json& entry, const char* key, std::int32_t& value) {
    if (!entry.contains(key) || !entry[key].is_number_integer()) {
        return false;
    }
    const auto number = entry[key].get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) {
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

// On failure `value` keeps what it held. A missing or non-string member reaches TryParse as an
// empty string.
template <class E>
bool EnumOf(const json& entry, const char* key, E& value) {
    const auto parsed = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<E>(TextOf(entry, key));
    if (!parsed) {
        return false;
    }
    value = *parsed;
    return true;
}

// Returns a reference into `document`, which must therefore outlive the loop over it. The static
// empty array gives the fallback paths something that lasts beyond the call. A missing list is
// silent, while a member of another type is logged.
const json& ListOf(const json& document, const char* key) {
    static const json empty = json::array();
    if (!document.contains(key)) {
        return empty;
    }
    if (!document[key].is_array()) {
        QuorLog::Error(std::string("The achievements' \"") + key + "\" is not a list; it is left empty");
        return empty;
    }
    return document[key];
}

void Dropped(const char* list, std::size_t position, const std::string& why) {
    QuorLog::Error(std::string("Achievements: entry ") + std::to_string(position) + " of \"" + list + "\" " +
                   why + "; left out");
}

// The position is a valid index of a list of that size.
bool Within(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The index's requirement exists (the types with a requirement list).
bool IndexFits(const AchievementIndex& index, const AchievementDatabase::Lists& lists) {
    switch (index.Type) {
        case AchievementType::PlayMatches:
            return Within(index.DataIndex, lists.WinAchievements.size());
        case AchievementType::WinAgainst:
            return Within(index.DataIndex, lists.WinAgainstAchievements.size());
        case AchievementType::ConquerCountries:
            return Within(index.DataIndex, lists.ConquerAchievements.size());
        // The other types have no list to point into, so their index is accepted whatever it is.
        default:
            return true;
    }
}

bool ReadIndex(const json& entry, AchievementIndex& index) {
    if (!EnumOf(entry, "type", index.Type)) {
        return false;
    }
    // IntOf() leaves its output alone on failure, so a missing or unusable dataIndex stays 0. Its
    // result is ignored because types without a list need no index.
    index.DataIndex = 0;
    IntOf(entry, "dataIndex", index.DataIndex);
    return true;
}

}  // namespace

AchievementDatabase AchievementDatabase::FromJson(std::string_view text, const CountryIds& countries) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches together with valid JSON that is not an object.
    const auto document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        QuorLog::Error("The achievements are not a JSON object; there are no achievements");
        return AchievementDatabase();
    }
    Lists lists;
    std::size_t position = 0;
    for (const auto& entry : ListOf(document, "winAchievements")) {
        PlayMatchesRequirement requirement;
        if (!entry.is_object() || (requirement.SuperpowerName = TextOf(entry, "superpower")).empty() ||
            !IntOf(entry, "number", requirement.Number)) {
            Dropped("winAchievements", position, "is not a superpower with a number");
            // The name may already have been stored when the number fails, so the whole
            // requirement is reset.
            requirement = PlayMatchesRequirement{};
        } else {
            requirement.ShouldWin = FlagOf(entry, "shouldWin");
            requirement.Hardcore = FlagOf(entry, "hardcore");
        }
        // Kept in place (as a requirement nothing meets) so that later indices stay right.
        lists.WinAchievements.push_back(std::move(requirement));
        ++position;
    }
    position = 0;
    for (const auto& entry : ListOf(document, "winAgainstAchievements")) {
        // A rejected entry keeps its slot with INT32_MAX as threshold, so -2 or "3" in the JSON
        // neither shifts later indices nor yields an easy achievement.
        std::int32_t count = INT32_MAX;
        if (!entry.is_number_integer() || entry.get<std::int64_t>() < 0 ||
            entry.get<std::int64_t>() > INT32_MAX) {
            Dropped("winAgainstAchievements", position, "is not an opponent count");
        } else {
            count = static_cast<std::int32_t>(entry.get<std::int64_t>());
        }
        lists.WinAgainstAchievements.push_back(count);
        ++position;
    }
    position = 0;
    for (const auto& entry : ListOf(document, "conquerAchievements")) {
        ConquerRequirement requirement;
        if (entry.is_object()) {
            requirement.SuperpowerName = TextOf(entry, "superpower");
            for (const auto& country : ListOf(entry, "countries")) {
                const auto code = country.is_string() ? country.get<std::string>() : std::string();
                const auto found = countries.find(code);
                // An unknown code costs this one country; the rest of the conquest list is kept.
                if (found == countries.end()) {
                    QuorLog::Error("Achievements: the conquest of " + requirement.SuperpowerName +
                                   " names no country " + (code.empty() ? country.dump() : code) +
                                   "; left out");
                    continue;
                }
                requirement.CountryIds.push_back(found->second);
            }
        }
        if (requirement.SuperpowerName.empty()) {
            Dropped("conquerAchievements", position, "names no superpower");
        }
        // Stored even without a name, since dataIndex values count every authored entry: dropping
        // entry 0 would make index 1 point at what was entry 2.
        lists.ConquerAchievements.push_back(std::move(requirement));
        ++position;
    }
    position = 0;
    for (const auto& entry : ListOf(document, "unlocks")) {
        UnlockCriteria criteria;
        if (!entry.is_object() || !ReadIndex(entry, criteria.Index) ||
            !IntOf(entry, "binding", criteria.SuperweaponBindingIndex)) {
            Dropped("unlocks", position, "is not an achievement with a binding");
        } else if (!IndexFits(criteria.Index, lists)) {
            // With 3 conquests, dataIndex 2 fits and 3 ends here. Placeholders kept for rejected
            // entries count too.
            Dropped("unlocks", position, "points past its requirement list");
        } else {
            // Unlike a requirement, a rejected unlock leaves no placeholder; the lookup below
            // compares Index values and not positions in this list.
            lists.UnlockAchievements.push_back(criteria);
        }
        ++position;
    }
    position = 0;
    for (const auto& entry : ListOf(document, "descriptions")) {
        AchievementDescription description;
        if (!entry.is_object() || !ReadIndex(entry, description.Index) ||
            !EnumOf(entry, "category", description.Category)) {
            Dropped("descriptions", position, "has no known type or category");
        } else if (!IndexFits(description.Index, lists)) {
            Dropped("descriptions", position, "points past its requirement list");
        } else {
            description.PlatformID = TextOf(entry, "platformId");
            description.Localizations = {TextOf(entry, "screen"), TextOf(entry, "locked"),
                                         TextOf(entry, "unlocked")};
            lists.Descriptions.push_back(std::move(description));
        }
        ++position;
    }
    position = 0;
    for (const auto& entry : ListOf(document, "categories")) {
        AchievementCategoryLocalization localization;
        if (!entry.is_object() || !EnumOf(entry, "category", localization.Category)) {
            Dropped("categories", position, "names no category");
        } else {
            localization.Localization = TextOf(entry, "term");
            lists.CategoryLocalizations.push_back(std::move(localization));
        }
        ++position;
    }
    return AchievementDatabase(std::move(lists));
}

AchievementDatabase AchievementDatabase::Load(const std::filesystem::path& file,
                                              const CountryIds& countries) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        QuorLog::Error("The achievements " + file.string() + " cannot be read; there are no achievements");
        return AchievementDatabase();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromJson(text.str(), countries);
}

std::string AchievementDatabase::GetLocalizedCategoryName(AchievementCategory category) const {
    for (const auto& entry : lists_.CategoryLocalizations) {
        if (entry.Category == category) {
            return entry.Localization;
        }
    }
    return std::string();
}

bool AchievementDatabase::TryGetConquerRequirement(std::string_view superpowerName,
                                                   ConquerRequirement& found) const {
    for (const auto& requirement : lists_.ConquerAchievements) {
        if (requirement.SuperpowerName == superpowerName) {
            found = requirement;
            return true;
        }
    }
    // Clears what the caller passed in, so a failed lookup cannot leave an earlier requirement
    // behind.
    found = ConquerRequirement{};
    return false;
}

// Works in two hops: the name gives a position in the conquest list, and that position, as a
// ConquerCountries index, gives the unlock. If the name sits at position 2, the unlock sought has
// Type ConquerCountries and DataIndex 2. The result is -1 when either hop finds nothing.
int AchievementDatabase::GetBindingIndexForSuperpowerConquer(std::string_view superpowerName) const {
    const auto& conquests = lists_.ConquerAchievements;
    for (std::size_t c = 0; c < conquests.size(); ++c) {
        if (conquests[c].SuperpowerName != superpowerName) {
            continue;
        }
        const AchievementIndex wanted{AchievementType::ConquerCountries, static_cast<std::int32_t>(c)};
        for (const auto& criteria : lists_.UnlockAchievements) {
            if (criteria.Index == wanted) {
                return criteria.SuperweaponBindingIndex;
            }
        }
        // The first conquest of that name decides; a later one with the same name is not tried.
        return -1;
    }
    return -1;
}

}  // namespace Quorvel::Achievements
