/*
 * Holds the state of a match in observable properties and exposes it through the IGameSession
 * interface. Collections are handed out by reference, so callers edit them directly, while single
 * values pass through setters into their properties. The accessors check no input; rules that span
 * several fields, such as an index that fits the player list, are left to the callers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Match/IGameSession.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/ModelCollectionProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Game::Session {

// Saved: "Players" (the players' ids, no empty slot) and "LocalPlayerIndex". The selection, the defend
// targets, the scan flag, the armed superweapon and the description are not saved.
class GameSessionModel final
    : public Quor::MVRP::Serialization::SerializableModel<GameSessionModel, IGameSession> {
public:
    using PlayerReferences = Serialization::IPropertySerializationFactory<IPlayer>;

    explicit GameSessionModel(int id = 0, std::shared_ptr<IGameSessionDescription> description = nullptr,
                              const std::shared_ptr<PlayerReferences>& players = nullptr);

    NationList& SelectedNations() override { return _selectedNations.Collection(); }
    OffenderList& PossibleDefendTargets() override { return _possibleDefendTargets.Collection(); }
    PlayerList& Players() override { return _players.Collection(); }
    int LocalPlayerIndex() const override { return _localPlayerIndex.Value(); }
    // Takes any index: one outside Players() is stored as it is and means that there is no local
    // player.
    void SetLocalPlayerIndex(int value) override { _localPlayerIndex.SetValue(value); }
    bool IsScanning() const override { return _isScanning.Value(); }
    void SetIsScanning(bool value) override { _isScanning.SetValue(value); }
    const std::shared_ptr<IGameSessionDescription>& Description() const override { return description_; }
    Rockets::WeaponType SelectedSuperweapon() const override { return _selectedSuperweapon.Value(); }
    void SetSelectedSuperweapon(Rockets::WeaponType value) override { _selectedSuperweapon.SetValue(value); }
    void GetAvailableActions(std::vector<std::string>& actions) const override;

    // The constructor registers the address of each property here as a data stream under a string
    // equal to the field's name; renaming a field does not rename its stream.
    Quor::MVRP::Model::ModelCollectionProperty<Nations::INation> _selectedNations;
    Quor::MVRP::Model::ModelCollectionProperty<Rockets::Offenders::IOffender> _possibleDefendTargets;
    Quor::MVRP::Model::ModelCollectionProperty<IPlayer> _players;
    Quor::MVRP::Model::SingleProperty<int> _localPlayerIndex{0};
    Quor::MVRP::Model::SingleProperty<bool> _isScanning{false};
    Quor::MVRP::Model::SingleProperty<Rockets::WeaponType> _selectedSuperweapon{Rockets::WeaponType::None};

private:
    // Set once in the constructor and not registered as a stream, so observers get no notice about
    // it.
    std::shared_ptr<IGameSessionDescription> description_;
};

}  // namespace Quorvel::Game::Session
