#pragma once

#include <optional>

namespace Quorvel::Countries::Visuals {

// Which superpower's nation stands on a country, for the views of the countries (the nations
// sit above them and answer it).
class INationOwners {
public:
    virtual ~INationOwners() = default;
    // The owner's superpower id, or none when no nation stands there.
    virtual std::optional<int> OwnerOfNationOn(int graphId) const = 0;
};

}  // namespace Quorvel::Countries::Visuals
