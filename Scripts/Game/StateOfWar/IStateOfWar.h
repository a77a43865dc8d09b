#pragma once

#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Game::StateOfWar {

// The global phase of a match: the round-start countdown and its ceasefire, whether peace
// is still possible, demilitarization and the drama phase of the music. Observed
// properties: "RoundStartCountdown", "IsCeasefire", "IsDrama", "DramaTime",
// "IsPeacePossible", "IsDemilitarization".
class IStateOfWar : public Quor::MVRP::Serialization::ISerializableModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;

    virtual bool IsDrama() const = 0;
    virtual void SetIsDrama(bool value) = 0;
    virtual void SetIsCeasefire(bool value) = 0;
    virtual bool IsCeasefire() const = 0;
    // Setting it false also ends demilitarization.
    virtual void SetIsPeacePossible(bool value) = 0;
    virtual bool IsPeacePossible() const = 0;
    virtual bool IsDemilitarization() const = 0;
    virtual void SetIsDemilitarization(bool value) = 0;
    // Seconds of drama left; setting it also sets IsDrama to (value > 0).
    virtual float DramaTime() const = 0;
    virtual void SetDramaTime(float value) = 0;
    // -1 before the countdown, 3, 2, 1 while it runs, 0 once it has run; setting it also
    // sets IsCeasefire to (value > 0).
    virtual int RoundStartCountdown() const = 0;
    virtual void SetRoundStartCountdown(int value) = 0;
};

}  // namespace Quorvel::Game::StateOfWar
