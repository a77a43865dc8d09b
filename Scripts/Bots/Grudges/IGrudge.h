#pragma once

#include <memory>

#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Rockets::Offenders {
class IOffender;
}
namespace Quorvel::Superpowers {
class ISuperpower;
}

namespace Quorvel::Bots::Grudges {

// What a computer-controlled superpower holds against one other superpower: the damage that
// opponent's rockets were forecast to bring to its nations at launch, and at impact. Saved; a
// superpower lists its grudges and saves them as references.
class IGrudge : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // The superpower holding the grudge.
    virtual std::shared_ptr<Superpowers::ISuperpower> Self() const = 0;
    // The superpower id it is held against.
    virtual int OpponentId() const = 0;
    virtual float DamageLaunched() const = 0;
    virtual float DamageDealt() const = 0;
    // Told of every impact of the match; counts those of its opponent's offenders.
    virtual void OnRocketHit(const Rockets::Offenders::IOffender& offender) = 0;
};

}  // namespace Quorvel::Bots::Grudges
