/*
 * Implements a nation's state, its saved form and its teardown. The constructor registers the save
 * entries and the observable properties. The capacity limit is not stored but worked out on
 * request from the owner superpower, which is looked up by id each time. On disposal the silos and
 * three of the commands are disposed, and then every command is released.
 */
#include "Nations/NationModel.h"

#include <algorithm>
#include <utility>

#include "Nations/SavedCount.h"
#include "Serialization/SavedReference.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Nations {

namespace MS = Quor::MVRP::Serialization;

NationModel::NationModel(int id, std::shared_ptr<Countries::ICountry> country,
                         std::shared_ptr<NationSilos> silos, int owner,
                         std::shared_ptr<SuperpowerStorage> superpowers,
                         std::shared_ptr<const Data::StaticData> staticData,
                         std::shared_ptr<CountryReferences> countryReferences,
                         std::shared_ptr<ActionReferences> actionReferences)
    : SerializableModel(id),
      country_(std::move(country)),
      silos_(silos ? std::move(silos) : std::make_shared<NationSilos>()),
      owner_(owner),
      superpowers_(std::move(superpowers)),
      maxSiloCapacity_(staticData ? staticData->MaxSiloCapacity() : 0) {
    disposingHook_ = AddDisposing([this](Quor::MVRP::Model::IModel&) { OnDisposing(); });

    Save(Serialization::SavedReference<Countries::ICountry>("Country", countryReferences, country_,
                                                            Serialization::Presence::Required));
    // Reading fills a fresh NationSilos and swaps it in only once Deserialize returns, so a read
    // that throws leaves the old silos in place.
    Save({"Silos", [this] { return silos_->Serialize(); },
          [this](MS::ByteArrayConverter& c) {
              auto read = std::make_shared<NationSilos>();
              read->Deserialize(c);
              silos_ = std::move(read);
          }});
    Save("Owner", owner_);
    // Loading sets the property directly instead of through SetSiloCapacity, so the saved number
    // is not lowered to the current maximum and no rockets are destroyed.
    Save({"SiloCapacity", [this] { return MS::Bytes::OfInt(_siloCapacity.Value()); },
          [this](MS::ByteArrayConverter& c) { _siloCapacity.SetValue(ReadSavedCount(c, "silo capacity")); }});
    Save(Serialization::SavedReference<GameActions::IGameAction>("Activity", actionReferences, _activity));
    Save(
        Serialization::SavedReference<GameActions::IGameAction>("StunSlowed", actionReferences, _stunSlowed));

    RegisterDataStreams({Quor::MVRP::Model::Single("_activity", &_activity),
                         Quor::MVRP::Model::Single("_siloCapacity", &_siloCapacity),
                         Quor::MVRP::Model::Single("_stunSlowed", &_stunSlowed)});
}

std::shared_ptr<Superpowers::ISuperpower> NationModel::OwnerSuperpower() const {
    const auto superpowers = superpowers_.lock();
    return superpowers ? Superpowers::SuperpowerExtensions::Find(*superpowers, owner_) : nullptr;
}

bool NationModel::IsCapital() const {
    const auto owner = OwnerSuperpower();
    return owner && owner->StaticData() && country_ &&
           owner->StaticData()->CapitalCountry() == country_->GraphId();
}

int NationModel::GetMaxSiloCapacity() const {
    const auto owner = OwnerSuperpower();
    if (!owner) {
        return 0;
    }
    // With an owner capacity of 5 and a configured maximum of 6, a capital gets min(5 + 1, 6) = 6
    // and any other nation 5. With a configured maximum of 5 both get 5.
    return std::min(owner->SiloCapacity() + (IsCapital() ? 1 : 0), maxSiloCapacity_);
}

void NationModel::SetSiloCapacity(int value) {
    // Without an owner the maximum is 0, so a positive request becomes 0.
    value = std::min(value, GetMaxSiloCapacity());
    // The arsenal is reduced before the property is set, so observers hear of the lower capacity
    // afterwards. A raise from 2 to 4 touches no rockets.
    if (value < SiloCapacity()) {
        silos_->ClampArsenalToCapacity(value);
    }
    _siloCapacity.SetValue(value);
}

std::string NationModel::ToString() const {
    return "Nation " + std::to_string(GraphId()) + " (owner: " + std::to_string(owner_) + ")";
}

void NationModel::OnDisposing() {
    RemoveDisposing(disposingHook_);
    if (attack_) {
        attack_->Dispose();
    }
    if (build_) {
        build_->Dispose();
    }
    if (expand_) {
        expand_->Dispose();
    }
    silos_->Dispose();
    // The commands hold the match's storages, whose lists keep their disposed models.
    expand_.reset();
    attack_.reset();
    build_.reset();
    quickDefend_.reset();
    manualDefend_.reset();
    deconstruct_.reset();
}

}  // namespace Quorvel::Nations
