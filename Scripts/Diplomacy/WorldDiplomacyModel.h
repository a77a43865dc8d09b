#pragma once

#include <memory>
#include <string>

#include "Diplomacy/IWorldDiplomacy.h"
#include "Rockets/Offenders/IAttacksEnRouteWatcher.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/ModelCollectionProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Diplomacy {

// Saved: "Treaties", the pacts' model ids in order (no empty slot). The limits come from the
// " Diplomacy" table when the model is made; the talks are not saved.
class WorldDiplomacyModel final
    : public Quor::MVRP::Serialization::SerializableModel<WorldDiplomacyModel, IWorldDiplomacy> {
public:
    using TreatyReferences = Serialization::IPropertySerializationFactory<ITreaty>;
    using Watcher = Rockets::Offenders::IAttacksEnRouteWatcher;

    struct Limits {
        // The most distinct superpowers in one pact.
        int maxTreatyMembers = 0;
        // How many more nations a receiver may hold than a petitioner.
        int maxNationDifference = 0;
    };

    // Without a watcher no power counts as attacking another.
    WorldDiplomacyModel(int id, Limits limits, std::shared_ptr<const Watcher> watcher = nullptr,
                        const std::shared_ptr<TreatyReferences>& treaties = nullptr);
    ~WorldDiplomacyModel() override;

    TreatyList& Treaties() override { return _treaties.Collection(); }
    const TreatyList& Treaties() const override { return _treaties.Collection(); }
    TalksList& TalksInProgress() override { return _talksInProgress.Collection(); }
    const TalksList& TalksInProgress() const override { return _talksInProgress.Collection(); }
    bool IsTreatyViable(const PowerList& petitioningMembers,
                        const PowerList& receivingMembers) const override;
    std::shared_ptr<ITreaty> GetPowersTreaty(const Superpowers::ISuperpower& power) const override;
    std::shared_ptr<ITalks> GetPowersTalks(const Superpowers::ISuperpower& power) const override;

    // Saved and observed members keep the names their labels come from.
    Quor::MVRP::Model::ModelCollectionProperty<ITreaty> _treaties;
    Quor::MVRP::Model::ModelCollectionProperty<ITalks> _talksInProgress;

private:
    // Why the sides may not make a pact, or empty when they may.
    std::string RefusalReason(const PowerList& petitioners, const PowerList& receivers) const;
    // Whether an offender of `attacker` is on its way to a nation of `target`.
    bool IsAttacking(const Superpowers::ISuperpower& attacker, Superpowers::ISuperpower& target) const;

    Limits limits_;
    std::shared_ptr<const Watcher> watcher_;
};

}  // namespace Quorvel::Diplomacy
