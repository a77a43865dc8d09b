#pragma once

#include <memory>

#include "Diplomacy/IWorldDiplomacy.h"

namespace Quorvel::Diplomacy {

// The world diplomacy of a match in which no pact can form: no superpower is in a treaty.
class WorldDiplomacy final : public IWorldDiplomacy {
public:
    std::shared_ptr<ITreaty> GetPowersTreaty(const Superpowers::ISuperpower&) const override {
        return nullptr;
    }

    // Keeps the match's world diplomacy once it is made.
    class Factory final : public IWorldDiplomacyFactory {
    public:
        std::shared_ptr<IWorldDiplomacy> Create() override {
            current_ = std::make_shared<WorldDiplomacy>();
            return current_;
        }
        // Null until Create.
        const std::shared_ptr<IWorldDiplomacy>& Current() const { return current_; }

    private:
        std::shared_ptr<IWorldDiplomacy> current_;
    };
};

}  // namespace Quorvel::Diplomacy
