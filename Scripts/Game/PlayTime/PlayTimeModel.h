/*
 * Stores the play time as an observable float that starts at 0 and is also written into the saved
 * match.
 */
#pragma once

#include "Game/PlayTime/IPlayTime.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Game::PlayTime {

// Saved: "PlayTime" (float).
class PlayTimeModel final : public Quor::MVRP::Serialization::SerializableModel<PlayTimeModel, IPlayTime> {
public:
    explicit PlayTimeModel(int id = 0) : SerializableModel(id) {
        // The text is the key in the save, apart from the stream name below; changing it would
        // leave existing saves without a matching entry.
        Save("PlayTime", _playTime);
        RegisterDataStreams({Quor::MVRP::Model::Single("_playTime", &_playTime)});
    }

    float PlayTime() const override { return _playTime.Value(); }
    void SetPlayTime(float value) override { _playTime.SetValue(value); }

    Quor::MVRP::Model::SingleProperty<float> _playTime{0.0f};
};

}  // namespace Quorvel::Game::PlayTime
