/*
 * Holds one zone's data, with a fixed part and a replaceable part: owner, type, centre and radius
 * have no setter, while the action and the handlers sit in properties that can be reassigned and
 * observed.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/ModelCollectionProperty.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Rockets::AreaOfEffect {

// Disposing its action disposes the zone; replacing the action moves that link to the new one.
// Saved: "Owner", "Type", "AngleRadius" (degrees), "Center", "Action" (the action's id). The
// handlers are not saved.
class AreaOfEffectModel final
    : public Quor::MVRP::Serialization::SerializableModel<AreaOfEffectModel, IAreaOfEffect> {
public:
    using ReferenceFactory = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // Every argument has a default, so a zone can be made empty, with no action and no reference
    // factory. The factory serves just to register the saved action.
    explicit AreaOfEffectModel(int id = 0, int owner = 0, AreaOfEffectType type = AreaOfEffectType::IronDome,
                               const glm::vec3& center = glm::vec3(0.0f), float angleRadius = 0.0f,
                               std::shared_ptr<GameActions::IGameAction> action = nullptr,
                               const std::shared_ptr<ReferenceFactory>& references = nullptr);

    int Owner() const override { return owner_; }
    AreaOfEffectType Type() const override { return type_; }
    glm::vec3 Center() const override { return center_; }
    float AngleRadius() const override { return angleRadius_; }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> value) override {
        // Assign through the property, since both the disposal link and the "_action" stream are
        // attached to it.
        _action.SetValue(std::move(value));
    }
    // Returns a mutable reference, so callers can edit the list directly without SetHandlers.
    HandlerList& Handlers() override { return _handlers.Collection(); }
    void SetHandlers(std::vector<std::shared_ptr<IAreaOfEffectHandler>> value) override {
        _handlers.Assign(std::move(value));
    }

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;
    Quor::MVRP::Model::ModelCollectionProperty<IAreaOfEffectHandler> _handlers;

private:
    // The constructor passes all four to Save; a new field needs its own Save call to be kept.
    int owner_;
    AreaOfEffectType type_;
    glm::vec3 center_;
    float angleRadius_;
};

}  // namespace Quorvel::Rockets::AreaOfEffect
