#pragma once

#include <memory>

#include "Superpowers/ISuperpower.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Game::Session {

// A participant of a match, holding its superpower. The local player is the entry of the
// match's players at its local player index; the others are bots.
class IPlayer : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // A reference that clears itself when the superpower is disposed.
    virtual std::shared_ptr<Superpowers::ISuperpower> Superpower() const = 0;
    virtual void SetSuperpower(std::shared_ptr<Superpowers::ISuperpower> value) = 0;
};

}  // namespace Quorvel::Game::Session
