#pragma once

#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Bots::Grudges {

// The harm one opponent has done to a superpower, kept by the computer opponents. A
// superpower holds its grudges and saves them as references.
class IGrudge : public Quor::MVRP::Serialization::ISerializableModel {};

}  // namespace Quorvel::Bots::Grudges
