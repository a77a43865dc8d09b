/*
 * Holds the match phase as six observable properties and keeps some of them in step: the countdown
 * setter drives the ceasefire flag, the drama time drives the drama flag, and ruling out peace
 * ends demilitarization. The constructor registers each property for saving and as a data stream.
 * Because some values are loaded through these linked setters, the order of the Save calls decides
 * which value stands.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Game/StateOfWar/IStateOfWar.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Game::StateOfWar {

// Saved in this order: "RoundStartCountdown", "IsCeasefire", "IsDrama", "DramaTime",
// "IsPeacePossible", "IsDemilitarization". The countdown, the drama time and the peace flag
// are read back through their setters, the others as bare values, so a loaded model keeps
// the saved ceasefire and demilitarization flags and its drama flag follows the drama time.
class StateOfWarModel final
    : public Quor::MVRP::Serialization::SerializableModel<StateOfWarModel, IStateOfWar> {
public:
    explicit StateOfWarModel(int id = 0, int roundStartCountdown = -1) : SerializableModel(id) {
        _roundStartCountdown.SetValue(roundStartCountdown);
        namespace S = Quor::MVRP::Serialization;
        // Loading derives the ceasefire flag first, and the bare IsCeasefire read next overwrites
        // it: a save with countdown 2 and ceasefire false passes through true and ends false. The
        // lambdas capture this, so they are valid only while the model stays at its address.
        Save(S::PropertySerialization{
            "RoundStartCountdown", [this] { return S::Bytes::OfInt(RoundStartCountdown()); },
            [this](S::ByteArrayConverter& c) { SetRoundStartCountdown(c.ReadInt()); }});
        Save("IsCeasefire", _isCeasefire);
        Save("IsDrama", _isDrama);
        // Must come after IsDrama: a save with IsDrama true and time 0 loads as no drama, because
        // the setter recomputes the flag.
        Save(S::PropertySerialization{"DramaTime", [this] { return S::Bytes::OfFloat(DramaTime()); },
                                      [this](S::ByteArrayConverter& c) { SetDramaTime(c.ReadFloat()); }});
        // Must come before IsDemilitarization, or a saved false here would wipe a saved true
        // there.
        Save(S::PropertySerialization{
            "IsPeacePossible", [this] { return S::Bytes::OfBool(IsPeacePossible()); },
            [this](S::ByteArrayConverter& c) { SetIsPeacePossible(c.ReadBool()); }});
        Save("IsDemilitarization", _isDemilitarization);
        RegisterDataStreams({Quor::MVRP::Model::Single("_isDrama", &_isDrama),
                             Quor::MVRP::Model::Single("_isCeasefire", &_isCeasefire),
                             Quor::MVRP::Model::Single("_isPeacePossible", &_isPeacePossible),
                             Quor::MVRP::Model::Single("_isDemilitarization", &_isDemilitarization),
                             Quor::MVRP::Model::Single("_dramaTime", &_dramaTime),
                             Quor::MVRP::Model::Single("_roundStartCountdown", &_roundStartCountdown)});
    }

    bool IsDrama() const override { return _isDrama.Value(); }
    void SetIsDrama(bool value) override { _isDrama.SetValue(value); }
    void SetIsCeasefire(bool value) override { _isCeasefire.SetValue(value); }
    bool IsCeasefire() const override { return _isCeasefire.Value(); }
    void SetIsPeacePossible(bool value) override {
        _isPeacePossible.SetValue(value);
        // Works one way only: making peace possible again does not bring demilitarization back.
        if (!value) {
            _isDemilitarization.SetValue(false);
        }
    }
    bool IsPeacePossible() const override { return _isPeacePossible.Value(); }
    bool IsDemilitarization() const override { return _isDemilitarization.Value(); }
    void SetIsDemilitarization(bool value) override { _isDemilitarization.SetValue(value); }
    float DramaTime() const override { return _dramaTime.Value(); }
    void SetDramaTime(float value) override {
        _dramaTime.SetValue(value);
        // The time is stored first, so an observer of the flag reads the new time. A time of 0.5
        // means drama, 0 or less ends it.
        _isDrama.SetValue(value > 0.0f);
    }
    int RoundStartCountdown() const override { return _roundStartCountdown.Value(); }
    void SetRoundStartCountdown(int value) override {
        _roundStartCountdown.SetValue(value);
        // Values 3, 2 and 1 mean ceasefire; 0 and -1 do not.
        _isCeasefire.SetValue(value > 0);
    }

    // The presenter subscribes to some of these public fields directly. Writing to a field instead
    // of calling its setter skips the linked flags.
    Quor::MVRP::Model::SingleProperty<bool> _isDrama{false};
    Quor::MVRP::Model::SingleProperty<bool> _isCeasefire{false};
    Quor::MVRP::Model::SingleProperty<bool> _isPeacePossible{true};
    Quor::MVRP::Model::SingleProperty<bool> _isDemilitarization{false};
    Quor::MVRP::Model::SingleProperty<float> _dramaTime{0.0f};
    Quor::MVRP::Model::SingleProperty<int> _roundStartCountdown{-1};
};

}  // namespace Quorvel::Game::StateOfWar
