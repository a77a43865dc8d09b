#pragma once

#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Model/IModel.h"

namespace Quorvel::Game::StateOfWar {

// Whether peace is still possible in the match, and whether it is demilitarizing.
class IStateOfWar : public Quor::MVRP::Model::IModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;

    virtual bool IsPeacePossible() const = 0;
    // Setting it false also ends demilitarization.
    virtual void SetIsPeacePossible(bool value) = 0;
    virtual bool IsDemilitarization() const = 0;
    virtual void SetIsDemilitarization(bool value) = 0;
};

}  // namespace Quorvel::Game::StateOfWar
