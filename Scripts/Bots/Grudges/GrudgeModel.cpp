#include "Bots/Grudges/GrudgeModel.h"

#include <utility>

#include "Nations/INation.h"
#include "Serialization/SavedReference.h"
#include "mvrp/Serialization/ISerializedStorage.h"
#include "reactive/Event.h"

namespace Quorvel::Bots::Grudges {

GrudgeModel::GrudgeModel(int id, std::shared_ptr<Superpowers::ISuperpower> self, int opponentId,
                         std::shared_ptr<OffenderStorage> offenders,
                         const std::shared_ptr<SuperpowerReferences>& references)
    : SerializableModel(id),
      _opponentId(opponentId),
      self_(std::move(self)),
      attacksStorage_(std::move(offenders)) {
    if (attacksStorage_) {
        launches_ = attacksStorage_->Added().Subscribe(
            [this](const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
                if (offender && offender->Id() > loadedUpTo_) {
                    AddDamageOnSelf(*offender, _damageLaunched);
                }
            });
        // Rebuilt from a saved match: the rockets that were in flight at the save are announced
        // again once the load is over, but their launch is in the saved totals already. Every
        // offender the load brings is in the storage when its reading finishes, and every later
        // launch has a higher id.
        auto* saved = dynamic_cast<Quor::MVRP::Serialization::ISerializedStorage*>(attacksStorage_.get());
        if (saved != nullptr && attacksStorage_->SuppressNotifications()) {
            loadFinished_ = saved->DeserializationFinished().Subscribe([this] {
                for (const auto& offender : attacksStorage_->Entities()) {
                    if (offender && offender->Id() > loadedUpTo_) {
                        loadedUpTo_ = offender->Id();
                    }
                }
                loadFinished_.Dispose();
            });
        }
        // The launches stop counting with the grudge; impacts stop by themselves, since the hit
        // reporter walks the storage the grudge has left.
        AddDisposing([this](Quor::MVRP::Model::IModel&) {
            launches_.Dispose();
            loadFinished_.Dispose();
        });
    }
    Save(Serialization::SavedReference<Superpowers::ISuperpower>(
        "Self", references, [this] { return self_.lock(); },
        [this](std::shared_ptr<Superpowers::ISuperpower> self) { self_ = std::move(self); }));
    Save("OpponentId", _opponentId);
    Save("DamageLaunched", _damageLaunched);
    Save("DamageDealt", _damageDealt);
}

GrudgeModel::~GrudgeModel() = default;

void GrudgeModel::OnRocketHit(const Rockets::Offenders::IOffender& offender) {
    AddDamageOnSelf(offender, _damageDealt);
}

void GrudgeModel::AddDamageOnSelf(const Rockets::Offenders::IOffender& offender, float& total) const {
    const auto self = self_.lock();
    if (offender.OwnerId() != _opponentId || !self) {
        return;
    }
    const auto& forecast = offender.DamageDistribution();
    for (const auto& nation : self->Nations()) {
        if (!nation) {
            continue;
        }
        const int graphId = nation->GraphId();
        for (const auto& [country, points] : forecast) {
            if (country == graphId) {
                total += static_cast<float>(points);
                break;
            }
        }
    }
}

}  // namespace Quorvel::Bots::Grudges
