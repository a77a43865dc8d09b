#pragma once

#include <memory>

#include "Countries/ICountry.h"
#include "GameActions/IGameAction.h"
#include "Nations/IBuildCommand.h"
#include "Nations/IExpandCommand.h"
#include "Nations/NationCommands.h"
#include "Nations/NationSilos.h"
#include "mvrp/Command/ICommand.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Nations {

// A country owned by a superpower: its silos, its capacity, its one current activity and
// the commands through which it acts. Observed properties: "Activity", "SiloCapacity".
class INation : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual const std::shared_ptr<Countries::ICountry>& Country() const = 0;
    virtual const std::shared_ptr<NationSilos>& Silos() const = 0;
    // The catalogue id of the owning superpower.
    virtual int Owner() const = 0;
    virtual const std::shared_ptr<GameActions::IGameAction>& Activity() const = 0;
    virtual void SetActivity(std::shared_ptr<GameActions::IGameAction> value) = 0;
    virtual const std::shared_ptr<Expanding::IExpandCommand>& ExpandCommand() const = 0;
    virtual void SetExpandCommand(std::shared_ptr<Expanding::IExpandCommand> value) = 0;
    virtual const std::shared_ptr<Rockets::IAttackCommand>& AttackCommand() const = 0;
    virtual void SetAttackCommand(std::shared_ptr<Rockets::IAttackCommand> value) = 0;
    virtual const std::shared_ptr<Constructions::IBuildCommand>& BuildCommand() const = 0;
    virtual void SetBuildCommand(std::shared_ptr<Constructions::IBuildCommand> value) = 0;
    virtual std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> QuickDefendCommand() const = 0;
    virtual void SetQuickDefendCommand(std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> value) = 0;
    virtual std::shared_ptr<Rockets::IManualDefendCommand> ManualDefendCommand() const = 0;
    virtual void SetManualDefendCommand(std::shared_ptr<Rockets::IManualDefendCommand> value) = 0;
    virtual std::shared_ptr<Quor::MVRP::Command::ICommand> DeconstructCommand() const = 0;
    virtual void SetDeconstructCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> value) = 0;
    // The country's graph id, or 0 without a country.
    virtual int GraphId() const = 0;
    virtual int SiloCapacity() const = 0;
    // Lowered to GetMaxSiloCapacity(); a lower capacity destroys the surplus rockets.
    virtual void SetSiloCapacity(int value) = 0;
    virtual int GetMaxSiloCapacity() const = 0;
    // True when the nation stands on its owner's capital country.
    virtual bool IsCapital() const = 0;
    // The action whose speed its country's running stun lowered by 1, or null; saved, so a
    // reloaded match gives the 1 back to that action only.
    virtual std::shared_ptr<GameActions::IGameAction> StunSlowed() const = 0;
    virtual void SetStunSlowed(std::shared_ptr<GameActions::IGameAction> value) = 0;
};

// Claims countries for superpowers and finds the nation on a country.
class INationsController {
public:
    virtual ~INationsController() = default;
    virtual std::shared_ptr<INation> GetNationByCountryId(int countryId) = 0;
    // Whether GetNationByCountryId finds a nation, without taking hold of it.
    virtual bool HasNationOn(int countryId) = 0;
    // Null when a nation already stands on the country.
    virtual std::shared_ptr<INation> ClaimCapital(int superpowerId, int countryId) = 0;
    virtual std::shared_ptr<INation> ClaimNation(int superpowerId, int countryId) = 0;
};

}  // namespace Quorvel::Nations
