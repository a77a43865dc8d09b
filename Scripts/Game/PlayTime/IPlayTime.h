#pragma once

#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Game::PlayTime {

// The real seconds during which the match ran. Observed property: "PlayTime".
class IPlayTime : public Quor::MVRP::Serialization::ISerializableModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;

    virtual float PlayTime() const = 0;
    virtual void SetPlayTime(float value) = 0;
};

}  // namespace Quorvel::Game::PlayTime
