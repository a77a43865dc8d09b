/*
 * The interface through which commands start silo work without knowing how it is tracked or
 * settled. Both methods return the timed action, which the commands store as the nation's
 * activity.
 */
#pragma once

#include <memory>

#include "GameActions/IGameAction.h"
#include "Nations/INation.h"
#include "Rockets/WeaponType.h"
#include "Superpowers/ISuperpower.h"

namespace Quorvel::Constructions {

class IConstructionController {
public:
    virtual ~IConstructionController() = default;
    virtual std::shared_ptr<GameActions::IGameAction> StartConstruction(
        Superpowers::ISuperpower& power, const std::shared_ptr<Nations::INation>& nation,
        Rockets::WeaponType constructedWeapon) = 0;
    // Null when the nation has no ready rocket to dismantle.
    virtual std::shared_ptr<GameActions::IGameAction> StartDeconstruction(
        const std::shared_ptr<Nations::INation>& nation) = 0;
};

}  // namespace Quorvel::Constructions
