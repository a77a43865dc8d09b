#pragma once

#include <memory>
#include <vector>

#include "Research/ResearchType.h"
#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Superpowers {

// The authored catalogue of superpowers.
class ISuperpowersReader {
public:
    virtual ~ISuperpowersReader() = default;
    // Every entry, in authored order (the order the selection screen steps through).
    virtual const std::vector<std::shared_ptr<const ISuperpowerData>>& AvailableSuperpowers() const = 0;
    // The first superpower with that id, or null.
    virtual std::shared_ptr<const ISuperpowerData> GetById(int superpowerId) const = 0;
    // The research paths shown with starting levels, in authored order.
    virtual const std::vector<Research::ResearchType>& ResearchPaths() const = 0;
};

}  // namespace Quorvel::Superpowers
