/*
 * Wires one ability for saving, use and disposal. The constructor registers the saved entries, the
 * observed properties and the hook that later empties the ability. The command and the machine are
 * not saved, so both must be set again after loading before Use has an effect.
 */
#include "Superpowers/Abilities/AbilityModel.h"

#include <utility>

#include "Serialization/SavedReference.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Superpowers::Abilities {

namespace MS = Quor::MVRP::Serialization;

AbilityModel::AbilityModel(int id, int owner, const std::shared_ptr<ActionReferences>& actionReferences)
    : SerializableModel(id), owner_(owner) {
    disposingHook_ = AddDisposing([this](Quor::MVRP::Model::IModel&) { OnDisposing(); });
    Save({"Owner", [this] { return MS::Bytes::OfInt(owner_); },
          [this](MS::ByteArrayConverter& c) { owner_ = c.ReadInt(); }});
    Save(Serialization::SavedReference<GameActions::IGameAction>("Cooldown", actionReferences, _cooldown));
    Save("State", _state);
    RegisterDataStreams(
        {Quor::MVRP::Model::Single("_cooldown", &_cooldown), Quor::MVRP::Model::Single("_state", &_state)});
}

void AbilityModel::Use() {
    // The command is only asked whether it is available; it is not executed here.
    if (abilityCommand_ && abilityCommand_->IsAvailable() && stateMachine_) {
        stateMachine_->Next();
    }
}

std::string AbilityModel::ToString() const {
    return "Ability " + std::to_string(Id()) + " (owner: " + std::to_string(owner_) + ")";
}

void AbilityModel::OnDisposing() {
    RemoveDisposing(disposingHook_);
    if (auto cooldown = _cooldown.Value()) {
        // The property is emptied first, so code reacting to the disposal no longer finds the
        // action here; the local pointer keeps it alive until Dispose has run.
        _cooldown.SetValue(nullptr);
        cooldown->Dispose();
    }
    // The command and the machine hold the match's services.
    abilityCommand_.reset();
    stateMachine_.reset();
}

}  // namespace Quorvel::Superpowers::Abilities
