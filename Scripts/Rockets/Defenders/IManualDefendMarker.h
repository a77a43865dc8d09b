#pragma once

#include <memory>

namespace Quorvel::Nations {
class INation;
}

namespace Quorvel::Rockets::Defenders {

// Marks on the globe the enemy rockets the given nations could shoot down by hand.
class IManualDefendMarker {
public:
    virtual ~IManualDefendMarker() = default;
    virtual void Enable(const std::shared_ptr<Nations::INation>& defendNation) = 0;
    virtual void DisableAll() = 0;
};

}  // namespace Quorvel::Rockets::Defenders
