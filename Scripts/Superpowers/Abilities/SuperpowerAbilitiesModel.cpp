#include "Superpowers/Abilities/SuperpowerAbilitiesModel.h"

#include <utility>

#include "Countries/SavedReference.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Superpowers::Abilities {

namespace MS = Quor::MVRP::Serialization;

SuperpowerAbilitiesModel::SuperpowerAbilitiesModel(
    int id, int superpowerId, const std::shared_ptr<AbilityReferences>& abilityReferences,
    const std::shared_ptr<ActionReferences>& actionReferences)
    : SerializableModel(id), superpowerId_(superpowerId) {
    Save({"SuperpowerId", [this] { return MS::Bytes::OfInt(superpowerId_); },
          [this](MS::ByteArrayConverter& c) { superpowerId_ = c.ReadInt(); }});
    const auto ability = [&](const char* name, std::shared_ptr<IAbility>& slot) {
        Save(Countries::SavedReference<IAbility>(
            name, abilityReferences, [&slot] { return slot; },
            [&slot](std::shared_ptr<IAbility> a) { slot = std::move(a); }));
    };
    ability("Scan", scan_);
    ability("Superweapon1", superweapon1_);
    ability("Superweapon2", superweapon2_);
    Save(Countries::SavedReference<GameActions::IGameAction>(
        "Cooldown", actionReferences, [this] { return DravelTimeCooldown(); },
        [this](std::shared_ptr<GameActions::IGameAction> action) {
            deserializedDravelCooldown_ = std::move(action);
        }));
    RegisterDataStreams({});
}

std::shared_ptr<GameActions::IGameAction> SuperpowerAbilitiesModel::DravelTimeCooldown() const {
    const auto cooldown = dravel_ ? dravel_->Cooldown() : nullptr;
    const auto* progress = dynamic_cast<const IDravelLoadProgress*>(cooldown.get());
    return progress ? progress->FixedTimeCooldown() : nullptr;
}

void SuperpowerAbilitiesModel::Initialize(std::shared_ptr<IAbility> dravel, std::shared_ptr<IAbility> scan,
                                          std::shared_ptr<IAbility> weapon1,
                                          std::shared_ptr<IAbility> weapon2) {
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
    isInitialized_ = true;
    initialized_.Raise(*this);
}

}  // namespace Quorvel::Superpowers::Abilities
