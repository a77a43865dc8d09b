#pragma once

#include <memory>
#include <vector>

#include "Rockets/WeaponType.h"
#include "Superpowers/EffectsBlackboard.h"
#include "Superpowers/ISuperpowerData.h"
#include "Superpowers/SuperpowerAttack.h"
#include "mvrp/Command/ICommand.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Nations {
class INation;
}
namespace Quorvel::Bots::Grudges {
class IGrudge;
}
namespace Quorvel::Superpowers::Abilities {
class ISuperpowerAbilities;
}

namespace Quorvel::Superpowers {

// One faction of a match. Observed properties: "Capital", "IsAlive", "SiloCapacity",
// "CruiseLevel", "IRBMLevel", "ICBMLevel"; the collection "Nations".
class ISuperpower : public Quor::MVRP::Serialization::ISerializableModel {
public:
    using NationList = Quor::Reactive::ReactiveCollection<std::shared_ptr<Nations::INation>>;
    using GrudgeList = Quor::Reactive::ReactiveCollection<std::shared_ptr<Bots::Grudges::IGrudge>>;

    // The catalogue entry; null for a saved id the catalogue lacks.
    virtual const std::shared_ptr<const ISuperpowerData>& StaticData() const = 0;
    // Its nations in the order they were added; a disposed nation leaves by itself.
    virtual NationList& Nations() = 0;
    // Clears the list and fills it with `nations`.
    virtual void SetNations(std::vector<std::shared_ptr<Nations::INation>> nations) = 0;
    virtual std::shared_ptr<Nations::INation> Capital() const = 0;
    virtual void SetCapital(std::shared_ptr<Nations::INation> value) = 0;
    virtual bool IsAlive() const = 0;
    virtual void SetIsAlive(bool value) = 0;
    // The rockets one nation's silos may hold.
    virtual int SiloCapacity() const = 0;
    virtual void SetSiloCapacity(int value) = 0;
    virtual int CruiseLevel() const = 0;
    virtual void SetCruiseLevel(int value) = 0;
    virtual int IRBMLevel() const = 0;
    virtual void SetIRBMLevel(int value) = 0;
    virtual int ICBMLevel() const = 0;
    virtual void SetICBMLevel(int value) = 0;
    // Exactly two: slot 1, then slot 2.
    virtual const std::vector<Rockets::WeaponType>& Superweapons() const = 0;
    virtual GrudgeList& Grudges() = 0;
    // Proposes a pact to the superpower whose id is the parameter.
    virtual std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> NegotiateCommand() const = 0;
    virtual void SetNegotiateCommand(std::shared_ptr<Quor::MVRP::Command::ICommandOf<int>> value) = 0;
    virtual std::shared_ptr<Quor::MVRP::Command::ICommand> LeavePactCommand() const = 0;
    virtual void SetLeavePactCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> value) = 0;
    virtual EffectsBlackboard& Effects() = 0;
    virtual std::shared_ptr<Abilities::ISuperpowerAbilities> Abilities() const = 0;
    virtual void SetAbilities(std::shared_ptr<Abilities::ISuperpowerAbilities> value) = 0;
    virtual SuperpowerAttack LastAttack() const = 0;
    virtual void SetLastAttack(SuperpowerAttack value) = 0;
};

}  // namespace Quorvel::Superpowers
