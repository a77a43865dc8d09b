#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Superpowers {

// One authored catalogue entry, with the operations that author it.
class SuperpowerData final : public ISuperpowerData {
public:
    // An entry with that id and no countries or research levels.
    explicit SuperpowerData(int superpowerId) : superpowerId_(superpowerId) {}

    int SuperpowerId() const override { return superpowerId_; }
    const std::vector<SuperpowerNationData>& InitialCountries() const override { return initialCountries_; }
    int CapitalCountry() const override {
        return initialCountries_.empty() ? -1 : initialCountries_.front().GraphId;
    }
    const std::string& Name() const override { return name_; }
    const std::string& Icon() const override { return icon_; }
    glm::vec4 Color() const override { return color_; }
    glm::vec4 NightColor() const override { return nightColor_; }
    const std::string& Difficulty() const override { return difficulty_; }

    int GetInitialResearchLevel(Research::ResearchType type) const override {
        const auto entry = FindResearch(type);
        return entry == initialResearch_.end() ? 0 : entry->Level;
    }

    // Moves the starting country with that graph id to the front, making it the capital;
    // nothing changes when no starting country has that id.
    void SetCapitalCountry(int graphId) {
        const auto found =
            std::find_if(initialCountries_.begin(), initialCountries_.end(),
                         [graphId](const SuperpowerNationData& c) { return c.GraphId == graphId; });
        if (found != initialCountries_.end()) {
            std::rotate(initialCountries_.begin(), found, std::next(found));
        }
    }
    void AddCountry(SuperpowerNationData country) { initialCountries_.push_back(country); }
    // Removes the first starting country equal to `country`.
    void RemoveCountry(const SuperpowerNationData& country) {
        const auto found = std::find(initialCountries_.begin(), initialCountries_.end(), country);
        if (found != initialCountries_.end()) {
            initialCountries_.erase(found);
        }
    }
    // Sets the level of the path's entry, appending one when the path has none.
    void SetInitialResearchLevel(Research::ResearchType type, int level) {
        const auto entry = FindResearch(type);
        if (entry == initialResearch_.end()) {
            initialResearch_.push_back({type, level});
        } else {
            initialResearch_[static_cast<std::size_t>(entry - initialResearch_.begin())].Level = level;
        }
    }

    void SetName(std::string value) { name_ = std::move(value); }
    void SetIcon(std::string value) { icon_ = std::move(value); }
    void SetColor(glm::vec4 value) { color_ = value; }
    void SetNightColor(glm::vec4 value) { nightColor_ = value; }
    void SetDifficulty(std::string value) { difficulty_ = std::move(value); }

private:
    std::vector<ScenarioSuperpowerInitialResearch>::const_iterator FindResearch(
        Research::ResearchType type) const {
        return std::find_if(
            initialResearch_.begin(), initialResearch_.end(),
            [type](const ScenarioSuperpowerInitialResearch& r) { return r.Research == type; });
    }

    std::string name_;
    int superpowerId_;
    std::vector<SuperpowerNationData> initialCountries_;
    glm::vec4 color_{1.0f};
    glm::vec4 nightColor_{1.0f};
    std::string icon_;
    std::string difficulty_;
    std::vector<ScenarioSuperpowerInitialResearch> initialResearch_;
};

}  // namespace Quorvel::Superpowers
