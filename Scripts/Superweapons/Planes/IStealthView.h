#pragma once

namespace Quorvel::Superweapons::Planes {

// The stealth look of a bomber's view: faded while it flies out, plain on its way home.
class IStealthView {
public:
    virtual ~IStealthView() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace Quorvel::Superweapons::Planes
