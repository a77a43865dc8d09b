#pragma once

namespace Quorvel::Game {

// A game system initialized once per match, after the match models exist.
class IGameInitializable {
public:
    virtual ~IGameInitializable() = default;
    virtual void Init() = 0;
};

}  // namespace Quorvel::Game
