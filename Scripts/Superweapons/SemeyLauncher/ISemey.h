#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Superweapons::SemeyLauncher {

// What a launcher is made with.
struct SemeyData {
    glm::vec3 Start{0.0f};
    glm::vec3 Target{0.0f};
    int Owner = -1;
    std::shared_ptr<GameActions::IGameAction> Action;
};

// A multiple rocket launcher at its owner's capital: it unfolds, fires its salvo and folds up,
// all in its one three-part action, and goes with that action.
class ISemey : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual glm::vec3 Start() const = 0;
    virtual glm::vec3 Target() const = 0;
    virtual int Owner() const = 0;
    virtual int ChildrenLaunched() const = 0;
    virtual void SetChildrenLaunched(int value) = 0;
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
    virtual void SetAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
};

}  // namespace Quorvel::Superweapons::SemeyLauncher
