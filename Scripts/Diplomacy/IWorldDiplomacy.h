#pragma once

#include <memory>
#include <vector>

#include "Diplomacy/ITalks.h"
#include "Diplomacy/ITreaty.h"
#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Diplomacy {

// The diplomacy of a match: the pacts in force and the talks under way, one model per match.
// Observed collections: "Treaties", "TalksInProgress". Saved: "Treaties"; talks are not saved.
class IWorldDiplomacy : public Quor::MVRP::Serialization::ISerializableModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;
    using PowerList = std::vector<std::shared_ptr<Superpowers::ISuperpower>>;
    using TreatyList = Quor::Reactive::ReactiveCollection<std::shared_ptr<ITreaty>>;
    using TalksList = Quor::Reactive::ReactiveCollection<std::shared_ptr<ITalks>>;

    // The pacts in force, in the order they were formed; a disposed pact leaves the list.
    virtual TreatyList& Treaties() = 0;
    virtual const TreatyList& Treaties() const = 0;
    // The talks under way; disposed talks leave the list.
    virtual TalksList& TalksInProgress() = 0;
    virtual const TalksList& TalksInProgress() const = 0;
    // Whether the petitioners' side may make a pact with the receivers' side; the first rule that
    // refuses is logged at Debug severity.
    virtual bool IsTreatyViable(const PowerList& petitioningMembers,
                                const PowerList& receivingMembers) const = 0;
    // The first pact that holds the power, or null.
    virtual std::shared_ptr<ITreaty> GetPowersTreaty(const Superpowers::ISuperpower& power) const = 0;
    // The first talks the power takes part in, or null.
    virtual std::shared_ptr<ITalks> GetPowersTalks(const Superpowers::ISuperpower& power) const = 0;
};

}  // namespace Quorvel::Diplomacy
