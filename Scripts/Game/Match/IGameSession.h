#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Match/IPlayer.h"
#include "Game/Session/IGameSessionDescription.h"
#include "Nations/INation.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/WeaponType.h"
#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Game::Session {

// The match: its players, the local player's selection and what it allows. Observed
// collections: "SelectedNations", "PossibleDefendTargets", "Players"; properties
// "LocalPlayerIndex", "IsScanning", "SelectedSuperweapon".
class IGameSession : public Quor::MVRP::Serialization::ISerializableModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;
    using NationList = Quor::Reactive::ReactiveCollection<std::shared_ptr<Nations::INation>>;
    using OffenderList = Quor::Reactive::ReactiveCollection<std::shared_ptr<Rockets::Offenders::IOffender>>;
    using PlayerList = Quor::Reactive::ReactiveCollection<std::shared_ptr<IPlayer>>;

    // The local player's selection; a disposed nation leaves it by itself.
    virtual NationList& SelectedNations() = 0;
    // Enemy rockets the selection could shoot down by hand; disposed ones leave by themselves.
    virtual OffenderList& PossibleDefendTargets() = 0;
    virtual PlayerList& Players() = 0;
    virtual int LocalPlayerIndex() const = 0;
    virtual void SetLocalPlayerIndex(int value) = 0;
    virtual bool IsScanning() const = 0;
    virtual void SetIsScanning(bool value) = 0;
    // The running session's description, taken when the model was made; not saved.
    virtual const std::shared_ptr<IGameSessionDescription>& Description() const = 0;
    virtual Rockets::WeaponType SelectedSuperweapon() const = 0;
    virtual void SetSelectedSuperweapon(Rockets::WeaponType value) = 0;
    // Adds the radial-menu options the selection allows, in menu order, each at most once
    // (an option already in `actions` is not added again).
    virtual void GetAvailableActions(std::vector<std::string>& actions) const = 0;
};

}  // namespace Quorvel::Game::Session
