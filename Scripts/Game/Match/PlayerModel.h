/*
 * Stores a player's superpower in one observable property that serves the accessors, the save
 * entry and the data stream alike.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Match/IPlayer.h"
#include "Serialization/PropertySerializationFactory.h"
#include "Serialization/SavedReference.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Game::Session {

// Saved: "Superpower", as the superpower's id (-1 for none, which a load refuses).
class PlayerModel final : public Quor::MVRP::Serialization::SerializableModel<PlayerModel, IPlayer> {
public:
    using ReferenceFactory = Serialization::IPropertySerializationFactory<Superpowers::ISuperpower>;

    // The defaults let a player be constructed without a superpower or a reference factory;
    // SetSuperpower can supply the superpower later.
    explicit PlayerModel(int id = 0, std::shared_ptr<Superpowers::ISuperpower> superpower = nullptr,
                         const std::shared_ptr<ReferenceFactory>& references = nullptr)
        : SerializableModel(id) {
        _superpower.SetValue(std::move(superpower));
        Save(Serialization::SavedReference<Superpowers::ISuperpower>("Superpower", references, _superpower,
                                                                     Serialization::Presence::Required));
        RegisterDataStreams({Quor::MVRP::Model::Single("_superpower", &_superpower)});
    }

    // Returns a copy of the pointer, so the one the caller holds stays set even if the property
    // clears itself when the superpower is disposed.
    std::shared_ptr<Superpowers::ISuperpower> Superpower() const override { return _superpower.Value(); }
    void SetSuperpower(std::shared_ptr<Superpowers::ISuperpower> value) override {
        _superpower.SetValue(std::move(value));
    }

    Quor::MVRP::Model::SingleModelProperty<Superpowers::ISuperpower> _superpower;
};

}  // namespace Quorvel::Game::Session
