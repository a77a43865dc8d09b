#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Superpowers/ISuperpowersReader.h"
#include "Superpowers/SuperpowerData.h"

namespace Quorvel::Superpowers {

// The authored catalogue of superpowers, in authored order.
class SuperpowersInfo final : public ISuperpowersReader {
public:
    explicit SuperpowersInfo(std::vector<std::shared_ptr<const ISuperpowerData>> superpowers)
        : _superpowers(std::move(superpowers)) {}

    // The globe's graph id of each country, by its ISO 3166-1 alpha-3 code.
    using CountryGraphIds = std::unordered_map<std::string, int>;

    // Reads the "superpowers" list of authored values: objects with "name", "id",
    // "initialCountries" (ISO codes of the countries, capital first, resolved to graph ids through
    // `countries`), "color" and "nightColor" (RGBA, 0 to 1). An entry that does not have that
    // shape, names a country the globe does not have, or repeats an id, is logged and left out.
    static std::shared_ptr<SuperpowersInfo> FromAuthoredValues(const nlohmann::json& authoredValues,
                                                               const CountryGraphIds& countries);

    const std::vector<std::shared_ptr<const ISuperpowerData>>& AvailableSuperpowers() const override {
        return _superpowers;
    }
    std::shared_ptr<const ISuperpowerData> GetById(int superpowerId) const override;

private:
    std::vector<std::shared_ptr<const ISuperpowerData>> _superpowers;
};

}  // namespace Quorvel::Superpowers
