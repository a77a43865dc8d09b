#pragma once

#include <memory>

#include "Bots/Grudges/IGrudge.h"
#include "Rockets/Offenders/IOffender.h"
#include "Serialization/PropertySerializationFactory.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Serialization/SerializableModel.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Subscription.h"

namespace Quorvel::Bots::Grudges {

// Saved, in this order: "Self" (the holder's model id, -1 for none; resolved once that
// superpower is loaded), "OpponentId" (int32), "DamageLaunched" and "DamageDealt" (float32): 16
// bytes in all. The totals are plain values: they change without an event, and only grow.
class GrudgeModel final : public Quor::MVRP::Serialization::SerializableModel<GrudgeModel, IGrudge> {
public:
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using SuperpowerReferences = Serialization::IPropertySerializationFactory<Superpowers::ISuperpower>;

    // Counts launches of `offenders` (none without them); reads "Self" back through `references`
    // (a grudge made outside a match writes it but cannot read it).
    GrudgeModel(int id, std::shared_ptr<Superpowers::ISuperpower> self, int opponentId,
                std::shared_ptr<OffenderStorage> offenders = nullptr,
                const std::shared_ptr<SuperpowerReferences>& references = nullptr);
    ~GrudgeModel() override;

    std::shared_ptr<Superpowers::ISuperpower> Self() const override { return self_.lock(); }
    int OpponentId() const override { return _opponentId; }
    float DamageLaunched() const override { return _damageLaunched; }
    float DamageDealt() const override { return _damageDealt; }
    void OnRocketHit(const Rockets::Offenders::IOffender& offender) override;

    // Saved members keep the names their entries come from.
    int _opponentId;
    float _damageLaunched = 0.0f;
    float _damageDealt = 0.0f;

private:
    // Adds, nation by nation, the forecast points of the opponent's offender on the holder's
    // nations as they stand now.
    void AddDamageOnSelf(const Rockets::Offenders::IOffender& offender, float& total) const;

    // Weak: the superpower holds its grudges, so a strong hold back would keep both alive forever.
    std::weak_ptr<Superpowers::ISuperpower> self_;
    std::shared_ptr<OffenderStorage> attacksStorage_;
    Quor::Reactive::Subscription launches_;
    // Offenders up to this id came with the saved match and were counted before the save.
    int loadedUpTo_ = 0;
    Quor::Reactive::Subscription loadFinished_;
};

}  // namespace Quorvel::Bots::Grudges
