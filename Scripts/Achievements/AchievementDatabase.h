#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Achievements/IAchievementsDatabase.h"

namespace Quorvel::Achievements {

// The achievements as authored in Assets/Achievements/Achievements.json. An entry that cannot be
// used (an unknown type or category, a requirement index outside its list, an unknown country) is
// logged and left out; a document that cannot be read is logged and gives an empty database.
class AchievementDatabase final : public IAchievementsDatabase {
public:
    // Country ISO codes to graph ids, for the conquest lists.
    using CountryIds = std::map<std::string, int, std::less<>>;

    struct Lists {
        std::vector<AchievementDescription> Descriptions;
        std::vector<PlayMatchesRequirement> WinAchievements;
        std::vector<std::int32_t> WinAgainstAchievements;
        std::vector<ConquerRequirement> ConquerAchievements;
        std::vector<UnlockCriteria> UnlockAchievements;
        std::vector<AchievementCategoryLocalization> CategoryLocalizations;
    };

    AchievementDatabase() = default;
    explicit AchievementDatabase(Lists lists) : lists_(std::move(lists)) {}

    static AchievementDatabase FromJson(std::string_view text, const CountryIds& countries);
    static AchievementDatabase Load(const std::filesystem::path& file, const CountryIds& countries);

    const std::vector<AchievementDescription>& Descriptions() const override { return lists_.Descriptions; }
    const std::vector<PlayMatchesRequirement>& WinAchievements() const override {
        return lists_.WinAchievements;
    }
    const std::vector<std::int32_t>& WinAgainstAchievements() const override {
        return lists_.WinAgainstAchievements;
    }
    const std::vector<ConquerRequirement>& ConquerAchievements() const override {
        return lists_.ConquerAchievements;
    }
    const std::vector<UnlockCriteria>& UnlockAchievements() const override {
        return lists_.UnlockAchievements;
    }

    std::string GetLocalizedCategoryName(AchievementCategory category) const override;
    bool TryGetConquerRequirement(std::string_view superpowerName, ConquerRequirement& found) const override;
    int GetBindingIndexForSuperpowerConquer(std::string_view superpowerName) const override;

private:
    Lists lists_;
};

}  // namespace Quorvel::Achievements
