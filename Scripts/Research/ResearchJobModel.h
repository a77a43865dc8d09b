/*
 * Declares the stored form of one running research: which superpower researches what, and the game
 * action that goes with it. Readers use the interface's getters, which forward to the properties
 * the constructor fills and registers.
 */
#pragma once

#include <memory>
#include <string>

#include "Research/IResearchJob.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Research {

// Saved: "Action" (the action's id), "ResearchName", "SuperpowerId".
class ResearchJobModel final
    : public Quor::MVRP::Serialization::SerializableModel<ResearchJobModel, IResearchJob> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // Each parameter has a default, so a job can also be made empty, with no action, an empty name
    // and superpower 0.
    explicit ResearchJobModel(int id = 0, std::shared_ptr<GameActions::IGameAction> action = nullptr,
                              std::string researchName = {}, int superpowerId = 0,
                              const std::shared_ptr<ActionReferences>& references = nullptr);

    // May be null, as the default constructor argument shows. The caller shares ownership of the
    // action it receives.
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    const std::string& ResearchName() const override { return _researchName.Value(); }
    int SuperpowerId() const override { return _superpowerId.Value(); }

    std::string ToString() const override;

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;
    Quor::MVRP::Model::SingleProperty<std::string> _researchName;
    Quor::MVRP::Model::SingleProperty<int> _superpowerId{0};
};

}  // namespace Quorvel::Research
