#pragma once

#include "Research/Data/ResearchLibrary.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Research {

// One superpower's research: its own copy of the tree with what it has researched.
class ISuperpowerResearch : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual int SuperpowerId() const = 0;
    virtual Data::ResearchLibrary& Subjects() = 0;
};

}  // namespace Quorvel::Research
