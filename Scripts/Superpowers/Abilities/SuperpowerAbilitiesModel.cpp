/*
 * Saves a superpower's ability slots by reference and fills them for play. In a loaded match,
 * reading the entries sets three slots and parks the Dravel time cooldown. Initialize then
 * replaces all four slots, gives the parked cooldown to the new Dravel ability and announces the
 * result.
 */
#include "Superpowers/Abilities/SuperpowerAbilitiesModel.h"

#include <utility>

#include "Serialization/SavedReference.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Superpowers::Abilities {

namespace MS = Quor::MVRP::Serialization;

SuperpowerAbilitiesModel::SuperpowerAbilitiesModel(
    int id, int superpowerId, const std::shared_ptr<AbilityReferences>& abilityReferences,
    const std::shared_ptr<ActionReferences>& actionReferences)
    : SerializableModel(id), superpowerId_(superpowerId) {
    Save({"SuperpowerId", [this] { return MS::Bytes::OfInt(superpowerId_); },
          [this](MS::ByteArrayConverter& c) { superpowerId_ = c.ReadInt(); }});
    Save(Serialization::SavedReference<IAbility>("Scan", abilityReferences, scan_));
    Save(Serialization::SavedReference<IAbility>("Superweapon1", abilityReferences, superweapon1_));
    Save(Serialization::SavedReference<IAbility>("Superweapon2", abilityReferences, superweapon2_));
    // The getter looks the time cooldown up in the Dravel ability, but the setter can only park
    // what it reads, since no entry restores that ability.
    Save(Serialization::SavedReference<GameActions::IGameAction>(
        "Cooldown", actionReferences, [this] { return DravelTimeCooldown(); },
        [this](std::shared_ptr<GameActions::IGameAction> action) {
            deserializedDravelCooldown_ = std::move(action);
        }));
    RegisterDataStreams({});
}

std::shared_ptr<GameActions::IGameAction> SuperpowerAbilitiesModel::DravelTimeCooldown() const {
    const auto cooldown = dravel_ ? dravel_->Cooldown() : nullptr;
    // Casting a null pointer gives null, so a missing ability, a missing cooldown and a cooldown
    // of another kind all count as no time cooldown.
    const auto* progress = dynamic_cast<const IDravelLoadProgress*>(cooldown.get());
    return progress ? progress->FixedTimeCooldown() : nullptr;
}

void SuperpowerAbilitiesModel::Initialize(std::shared_ptr<IAbility> dravel, std::shared_ptr<IAbility> scan,
                                          std::shared_ptr<IAbility> weapon1,
                                          std::shared_ptr<IAbility> weapon2) {
    // Stored before the hand-over below, which looks into its cooldown; the load progress must
    // already be set there, or the parked cooldown is not applied.
    dravel_ = std::move(dravel);
    if (deserializedDravelCooldown_) {
        if (auto* progress =
                dynamic_cast<IDravelLoadProgress*>(dravel_ ? dravel_->Cooldown().get() : nullptr)) {
            progress->ResetCooldown(deserializedDravelCooldown_);
        }
    }
    scan_ = std::move(scan);
    superweapon1_ = std::move(weapon1);
    superweapon2_ = std::move(weapon2);
    // Set before the event is raised, so handlers see the flag true and the slots filled.
    isInitialized_ = true;
    initialized_.Raise(*this);
}

}  // namespace Quorvel::Superpowers::Abilities
