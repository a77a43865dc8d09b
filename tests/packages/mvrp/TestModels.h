/*
 * Small models that exercise data streams and cascading disposal: each fills its properties, then
 * registers them under their names in its constructor. An action is the shared dependency: a
 * nation may refer to one, while the other two models tie their disposal to theirs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "mvrp/Model/Model.h"
#include "mvrp/Model/ModelCollectionProperty.h"

namespace MvrpTest {

using namespace Quor::MVRP::Model;
using Quor::MVRP::Attributes::CascadeDirection;

class IAction : public IModel {};

class ActionModel final : public Model<ActionModel, IAction> {
public:
    // Streams are registered by address, which works here because the members are constructed
    // before the constructor body runs.
    explicit ActionModel(int id = 0) : Model(id) { RegisterDataStreams({Single("_progress", &_progress)}); }
    SingleProperty<float> _progress;
};

class INation : public IModel {};

// Members are declared in one order and created (assigned) in another, on purpose.
class NationModel final : public Model<NationModel, INation> {
public:
    explicit NationModel(int id = 0, std::shared_ptr<IAction> activity = nullptr)
        : Model(id), _activity(std::move(activity)) {
        // The activity was already set in the initialiser list, so this first member is assigned
        // second. The properties not mentioned here or there get no value in the constructor.
        _siloCapacity.SetValue(0);
        RegisterDataStreams({Single("_siloCapacity", &_siloCapacity), Single("_name", &_name),
                             Single("_position", &_position), Single("_activity", &_activity),
                             Collection("_levels", &_levels), Collection("_allies", &_allies)});
    }
    SingleProperty<int> _siloCapacity;
    SingleProperty<std::string> _name;
    SingleProperty<glm::vec3> _position;
    SingleModelProperty<IAction> _activity;
    CollectionProperty<int> _levels;
    ModelCollectionProperty<INation> _allies;
};

// Disposed with its action (upstream), like an offender.
class OffenderModel final : public Model<OffenderModel, IModel> {
public:
    explicit OffenderModel(std::shared_ptr<IAction> action) : Model(0), _action(std::move(action)) {
        // Cascade takes the property and not the action, so it has to be filled first, as the
        // initialiser list does.
        Cascade(_action, CascadeDirection::Upstream);
        RegisterDataStreams({Single("_action", &_action)});
    }
    SingleModelProperty<IAction> _action;
};

// Lives exactly as long as its action (both directions), like a cooldown.
class CooldownModel final : public Model<CooldownModel, IModel> {
public:
    explicit CooldownModel(std::shared_ptr<IAction> action) : Model(0), _action(std::move(action)) {
        // Both directions: disposing either one disposes the other, where an upstream cascade
        // leaves the action alone.
        Cascade(_action, CascadeDirection::Both);
        RegisterDataStreams({Single("_action", &_action)});
    }
    SingleModelProperty<IAction> _action;
};

}  // namespace MvrpTest
