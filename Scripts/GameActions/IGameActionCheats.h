#pragma once

namespace Quorvel::GameActions {

// Developer switch: the local superpower's actions run a hundred times faster.
class IGameActionCheats {
public:
    virtual ~IGameActionCheats() = default;
    virtual void SetTurbo(bool value) = 0;
};

}  // namespace Quorvel::GameActions
