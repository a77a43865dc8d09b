#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Superweapons/ISuperweaponController.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Superweapons {

// The controller of each superweapon type, keyed by the type each controller serves, in the
// order the controllers were bound.
class SuperweaponControllerProvider {
public:
    using ControllerList = std::vector<std::shared_ptr<ISuperweaponController>>;

    // Two controllers of one type are a wiring mistake: throws std::invalid_argument.
    explicit SuperweaponControllerProvider(ControllerList controllers) : lookup_(std::move(controllers)) {
        for (std::size_t i = 0; i < lookup_.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (lookup_[j]->Superweapon() == lookup_[i]->Superweapon()) {
                    throw std::invalid_argument("Two superweapon controllers serve " +
                                                Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(
                                                    lookup_[i]->Superweapon()));
                }
            }
        }
    }

    // The controller of the type; for a type without one, a warning and the first controller
    // (null only when no controller is bound at all).
    std::shared_ptr<ISuperweaponController> Get(Rockets::WeaponType weaponType) const {
        for (const auto& controller : lookup_) {
            if (controller->Superweapon() == weaponType) {
                return controller;
            }
        }
        if (lookup_.empty()) {
            return nullptr;
        }
        Quorvel::Utilities::Logging::QuorLog::Warning(fmt::format(
            "Specified superweapon is not implemented yet. Instead have this one: {0}",
            Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(lookup_.front()->Superweapon())));
        return lookup_.front();
    }

private:
    ControllerList lookup_;
};

}  // namespace Quorvel::Superweapons
