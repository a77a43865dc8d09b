#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Superpowers/ISuperpowersReader.h"
#include "Superpowers/SuperpowerData.h"

namespace Quorvel::Superpowers {

// The authored catalogue of superpowers and of the research paths shown with starting
// levels, in authored order.
class SuperpowersInfo final : public ISuperpowersReader {
public:
    SuperpowersInfo() = default;
    SuperpowersInfo(std::vector<std::shared_ptr<const ISuperpowerData>> superpowers,
                    std::vector<Research::ResearchType> initialResearch = {})
        : initialResearch_(std::move(initialResearch)), superpowers_(std::move(superpowers)) {}

    // The globe's graph id of each country, by its ISO 3166-1 alpha-3 code.
    using CountryGraphIds = std::unordered_map<std::string, int>;

    // Reads the authored values: "researchPaths" (names of research paths) and "superpowers",
    // objects with "name", "id", "icon", "difficulty", "color" and "nightColor" (RGBA, 0 to 1),
    // "initialCountries" (objects with "country", the ISO code resolved to a graph id through
    // `countries`, and optional "cruise", "irbm", "icbm" rocket counts; the capital first) and
    // optional "initialResearch" (objects with "research", a path name, and "level"). An entry
    // that does not have that shape, names a country the globe does not have, or repeats an id,
    // is logged and left out; so is an unknown research path.
    static std::shared_ptr<SuperpowersInfo> FromAuthoredValues(const nlohmann::json& authoredValues,
                                                               const CountryGraphIds& countries);

    const std::vector<std::shared_ptr<const ISuperpowerData>>& AvailableSuperpowers() const override {
        return superpowers_;
    }
    std::shared_ptr<const ISuperpowerData> GetById(int superpowerId) const override;
    const std::vector<Research::ResearchType>& ResearchPaths() const override { return initialResearch_; }

    // Authoring: appends an entry; removes the entry (the same object).
    void AddSuperpower(std::shared_ptr<const ISuperpowerData> superpower) {
        superpowers_.push_back(std::move(superpower));
    }
    void RemoveSuperpower(const std::shared_ptr<const ISuperpowerData>& superpower);

private:
    std::vector<Research::ResearchType> initialResearch_;
    std::vector<std::shared_ptr<const ISuperpowerData>> superpowers_;
};

}  // namespace Quorvel::Superpowers
