#pragma once

#include <memory>
#include <vector>

#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Superpowers {

// The authored catalogue of superpowers.
class ISuperpowersReader {
public:
    virtual ~ISuperpowersReader() = default;
    virtual const std::vector<std::shared_ptr<const ISuperpowerData>>& AvailableSuperpowers() const = 0;
    // The first superpower with that id, or null.
    virtual std::shared_ptr<const ISuperpowerData> GetById(int superpowerId) const = 0;
};

}  // namespace Quorvel::Superpowers
