/*
 * Holds one round of talks as values fixed at construction and handed out through read-only
 * getters.
 */
#pragma once

#include <memory>

#include "Diplomacy/ITalks.h"
#include "GameActions/IGameAction.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/Model.h"
#include "reactive/Subscription.h"

namespace Quorvel::Diplomacy {

// Talks and their Negotiate action dispose each other.
class TalksModel final : public Quor::MVRP::Model::Model<TalksModel, ITalks> {
public:
    // The participants arrive complete and in order; they are not derived from the initiator and
    // receiver.
    TalksModel(int id, std::shared_ptr<Superpowers::ISuperpower> initiator,
               std::shared_ptr<Superpowers::ISuperpower> receiver, PowerList participants,
               std::shared_ptr<GameActions::IGameAction> progress);
    ~TalksModel() override;

    std::shared_ptr<Superpowers::ISuperpower> Initiator() const override { return initiator_; }
    std::shared_ptr<Superpowers::ISuperpower> Receiver() const override { return receiver_; }
    // Returns a reference into the model, so it must not be kept beyond the talks.
    const PowerList& ParticipatingSuperpowers() const override { return participants_; }
    std::shared_ptr<GameActions::IGameAction> Progress() const override { return progress_; }

private:
    std::shared_ptr<Superpowers::ISuperpower> initiator_;
    std::shared_ptr<Superpowers::ISuperpower> receiver_;
    PowerList participants_;
    // May be null, in which case no action ends the talks.
    std::shared_ptr<GameActions::IGameAction> progress_;
    // Declared after progress_, so it is destroyed before the action it listens to.
    Quor::Reactive::Subscription actionGone_;
};

}  // namespace Quorvel::Diplomacy
