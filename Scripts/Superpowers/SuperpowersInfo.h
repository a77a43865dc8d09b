#pragma once

#include <memory>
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

    // Reads the "superpowers" list of authored values: objects with "name", "id",
    // "initialCountries" (graph ids, capital first), "color" and "nightColor" (RGBA, 0 to 1).
    // An entry that does not have that shape, or repeats an id, is logged and left out.
    static std::shared_ptr<SuperpowersInfo> FromAuthoredValues(const nlohmann::json& authoredValues);

    const std::vector<std::shared_ptr<const ISuperpowerData>>& AvailableSuperpowers() const override {
        return _superpowers;
    }
    std::shared_ptr<const ISuperpowerData> GetById(int superpowerId) const override;

private:
    std::vector<std::shared_ptr<const ISuperpowerData>> _superpowers;
};

}  // namespace Quorvel::Superpowers
