#pragma once

#include <memory>
#include <string>

#include "Diplomacy/ITreaty.h"
#include "Serialization/PropertySerializationFactory.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Diplomacy {

// Saved: "ParticipatingPowers", the members' model ids in order (no empty slot). The list handed
// in becomes the pact's own; a pact rebuilt from a saved match starts empty and the load fills it.
class TreatyModel final : public Quor::MVRP::Serialization::SerializableModel<TreatyModel, ITreaty> {
public:
    using PowerReferences = Serialization::IPropertySerializationFactory<Superpowers::ISuperpower>;

    TreatyModel(int id, std::shared_ptr<PowerList> members,
                const std::shared_ptr<PowerReferences>& references = nullptr);
    ~TreatyModel() override;

    const PowerList& ParticipatingPowers() const override { return *members_; }
    bool IsMember(int superpowerId) const override;
    std::string ToString() const override;

private:
    std::shared_ptr<PowerList> members_;
};

}  // namespace Quorvel::Diplomacy
