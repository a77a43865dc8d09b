#pragma once

namespace Quorvel::Rockets::View {

// A part of a weapon's view that lingers after the view is disposed (smoke, a falling stage):
// the view goes back to its pool only once every such part is done, and puts them back first.
class IViewZombie {
public:
    virtual ~IViewZombie() = default;
    virtual bool IsDone() const = 0;
    virtual void Unzombify() = 0;
};

// A part of a view told when the view is disposed, so it can start to linger.
class ITearDownView {
public:
    virtual ~ITearDownView() = default;
    virtual void TearDown() = 0;
};

}  // namespace Quorvel::Rockets::View
