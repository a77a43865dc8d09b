/*
 * Links the lifetime of talks to that of their action, with a subscription in one direction and a
 * disposing hook in the other.
 */
#include "Diplomacy/TalksModel.h"

#include <utility>

namespace Quorvel::Diplomacy {

TalksModel::TalksModel(int id, std::shared_ptr<Superpowers::ISuperpower> initiator,
                       std::shared_ptr<Superpowers::ISuperpower> receiver, PowerList participants,
                       std::shared_ptr<GameActions::IGameAction> progress)
    : Model(id),
      initiator_(std::move(initiator)),
      receiver_(std::move(receiver)),
      participants_(std::move(participants)),
      progress_(std::move(progress)) {
    if (progress_) {
        actionGone_ = progress_->SubscribeDisposing([this](Quor::MVRP::Model::IModel&) { Dispose(); });
    }
    // The subscription goes first; otherwise disposing the action would call Dispose again on
    // talks that are already being disposed.
    AddDisposing([this](Quor::MVRP::Model::IModel&) {
        actionGone_.Dispose();
        if (progress_) {
            progress_->Dispose();
        }
    });
}

TalksModel::~TalksModel() = default;

}  // namespace Quorvel::Diplomacy
