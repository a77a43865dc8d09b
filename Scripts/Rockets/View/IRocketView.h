#pragma once

namespace Quorvel::Rockets::View {

// What a tap on a flying rocket's scene object needs of its view: the offender it shows.
// Views implement it beside their engine component, so it is found with GetComponent.
class IRocketView {
public:
    virtual ~IRocketView() = default;
    virtual int ModelId() const = 0;
};

}  // namespace Quorvel::Rockets::View
