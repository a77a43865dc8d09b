#pragma once

#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Rockets::Offenders {
class IOffender;
}

namespace Quorvel::Bots::Grudges {

// The harm one opponent has done to a superpower, kept by the computer opponents. A
// superpower holds its grudges and saves them as references.
class IGrudge : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // Told of every impact of the match; counts those of its opponent's offenders.
    virtual void OnRocketHit(const Rockets::Offenders::IOffender& offender) = 0;
};

}  // namespace Quorvel::Bots::Grudges
