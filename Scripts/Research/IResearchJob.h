#pragma once

#include <memory>
#include <string>

#include "GameActions/IGameAction.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Research {

// A research a superpower is running: its timed action, the research and the superpower. The
// job and its action are disposed together.
class IResearchJob : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
    virtual const std::string& ResearchName() const = 0;
    virtual int SuperpowerId() const = 0;
};

}  // namespace Quorvel::Research
