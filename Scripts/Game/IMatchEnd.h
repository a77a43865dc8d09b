#pragma once

namespace Quorvel::Game {

// Whether the match has ended. Game time runs on behind the ending screens: what acts in it by
// itself asks here and stops.
class IMatchEnd {
public:
    virtual ~IMatchEnd() = default;
    virtual bool HasEnded() const = 0;
};

}  // namespace Quorvel::Game
