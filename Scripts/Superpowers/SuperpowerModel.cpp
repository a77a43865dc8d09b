/*
 * Implements construction, saving, restoring and disposal of a superpower. The constructor puts
 * the blackboard and its watcher in place, then registers one saved entry after another and
 * finally the observable data streams. Each saved entry pairs a writer with a reader that must
 * consume exactly what the writer produced. Services that may be absent are replaced by fallbacks,
 * so a model can also be made with none of them. Disposal undoes the hook, the watcher, the
 * blackboard and the commands.
 */
#include "Superpowers/SuperpowerModel.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "Serialization/SavedReference.h"
#include "logging/QuorLog.h"
#include "mvrp/Serialization/Bytes.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Superpowers {

namespace MS = Quor::MVRP::Serialization;
using Quorvel::Utilities::Logging::QuorLog;
using Rockets::WeaponType;

namespace {

// Slot 1 and slot 2; a missing slot holds None.
std::vector<WeaponType> TwoSlots(std::vector<WeaponType> superweapons) {
    // Shorter lists are padded and longer ones cut: {Cruise} becomes {Cruise, None}, and of three
    // weapons the third is lost.
    superweapons.resize(2, WeaponType::None);
    return superweapons;
}

// Grudges are saved as references; until a match binds the grudge kind, saved ids have no
// models to name and are dropped.
MS::PropertySerialization GrudgesEntry(const std::shared_ptr<SuperpowerModel::GrudgeReferences>& references,
                                       const std::shared_ptr<ISuperpower::GrudgeList>& grudges) {
    if (references) {
        return references->Create("Grudges", grudges, Serialization::Presence::Optional);
    }
    // The entry holds the list weakly, so it does not prolong the list's life; if the list is
    // gone, a count of 0 is written.
    std::weak_ptr<ISuperpower::GrudgeList> weak = grudges;
    return {"Grudges",
            [weak] {
                auto list = weak.lock();
                return list ? Serialization::PropertySerializationFactory<
                                  Bots::Grudges::IGrudge>::GetCollectionBytes(*list)
                            : MS::Bytes::OfInt(0);
            },
            [](MS::ByteArrayConverter& c) {
                // The layout is a count followed by that many ids of four bytes. A count of zero
                // or less reads nothing more.
                const std::int32_t count = c.ReadInt();
                // Checked before the loop, so a damaged count fails at once. With 36 bytes left at
                // most 9 ids fit, so a count of 10 throws. Dividing the remainder avoids the
                // overflow that multiplying the count could cause.
                if (count > 0 && static_cast<std::size_t>(count) > c.Remaining() / 4) {
                    throw MS::EndOfDataException("A reference list of " + std::to_string(count) +
                                                 " ids does not fit in the remaining bytes");
                }
                // The ids are read and thrown away to move the reader past them; otherwise the
                // next entry would start in the middle of this list.
                for (std::int32_t i = 0; i < count; ++i) {
                    c.ReadInt();
                }
                if (count > 0) {
                    QuorLog::Warning(
                        fmt::format("{0} saved grudges dropped: this match keeps no grudges", count));
                }
            }};
}

}  // namespace

SuperpowerModel::SuperpowerModel(int id, std::shared_ptr<const ISuperpowerData> data,
                                 std::vector<WeaponType> superweapons, const Services& services)
    : SerializableModel(id),
      staticData_(std::move(data)),
      superweapons_(TwoSlots(std::move(superweapons))),
      grudges_(std::make_shared<GrudgeList>()) {
    // The property's own default is false, so a new superpower has to be marked alive here; a
    // restored one then takes the saved value.
    _isAlive.SetValue(true);
    effects_ = services.blackboards ? services.blackboards() : nullptr;
    // Covers both a missing maker and a maker that returns null, so Effects() can dereference the
    // pointer without a check.
    if (!effects_) {
        effects_ = std::make_shared<EffectsBlackboard>();
    }
    // Created after the blackboard because it receives this model, whose Effects() needs effects_
    // to be set.
    hpBonusWatcher_ = std::make_unique<HitPointsBonusWatcher>(*this);
    disposingHook_ = AddDisposing([this](Quor::MVRP::Model::IModel&) { OnDisposing(); });

    // Held weakly, so the saved entry does not keep the utility alive. If it has gone by the time
    // of loading, the lookup yields null.
    std::weak_ptr<Serialization::SerializationUtility> utility = services.utility;
    // Only the catalogue id is stored, with -1 for a model without an entry. An id that finds
    // nothing is logged and leaves staticData_ null instead of throwing, so users of StaticData()
    // must check it.
    Save({"StaticData", [this] { return MS::Bytes::OfInt(staticData_ ? staticData_->SuperpowerId() : -1); },
          [this, utility](MS::ByteArrayConverter& c) {
              const int superpowerId = c.ReadInt();
              const auto u = utility.lock();
              staticData_ = u ? u->GetSuperpowerStaticDataBySuperpowerId(superpowerId) : nullptr;
              if (!staticData_) {
                  QuorLog::Error(fmt::format("The catalogue has no superpower {0}", superpowerId));
              }
          }});
    Save(Serialization::SavedReferenceList<Nations::INation>(
        "Nations", services.nations, _nations.SharedCollection(), Serialization::Presence::Required));
    Save(Serialization::SavedReference<Nations::INation>("Capital", services.nations, _capital));
    Save("IsAlive", _isAlive);
    Save("SiloCapacity", _siloCapacity);
    Save("CruiseLevel", _cruiseLevel);
    Save("IRBMLevel", _iRBMLevel);
    Save("ICBMLevel", _iCBMLevel);
    Save(GrudgesEntry(services.grudges, grudges_));
    Save(Serialization::SavedReference<Abilities::ISuperpowerAbilities>("Abilities", services.abilities,
                                                                        abilities_));
    // The blackboard is restored in place, so the object behind Effects() stays the same. The
    // watcher takes the value afterwards; taking it earlier would record the old one.
    Save({"Effects", [this] { return effects_->Serialize(); },
          [this](MS::ByteArrayConverter& c) {
              effects_->Deserialize(c);
              // The saved countries already carry the restored multiplier.
              hpBonusWatcher_->TakeCurrentValue();
          }});
    Save({"Superweapons",
          [this] {
              MS::ByteBuffer bytes;
              MS::Bytes::AppendInt(bytes, static_cast<std::int32_t>(superweapons_[0]));
              MS::Bytes::AppendInt(bytes, static_cast<std::int32_t>(superweapons_[1]));
              return bytes;
          },
          [this](MS::ByteArrayConverter& c) {
              using Quor::QuorUtilities::DataUtilities::EnumUtils::FromInt;
              // Read in the order written, slot 1 then slot 2, which keeps the vector at exactly
              // two elements.
              const auto first = FromInt<WeaponType>(c.ReadInt());
              const auto second = FromInt<WeaponType>(c.ReadInt());
              superweapons_ = std::vector<WeaponType>{first, second};
          }});

    // Registers the members' addresses under the names by which the streams are known. Abilities,
    // grudges, effects and superweapons are not among them, so their changes are not announced
    // through these streams.
    RegisterDataStreams({Quor::MVRP::Model::Single("_capital", &_capital),
                         Quor::MVRP::Model::Single("_isAlive", &_isAlive),
                         Quor::MVRP::Model::Single("_siloCapacity", &_siloCapacity),
                         Quor::MVRP::Model::Single("_cruiseLevel", &_cruiseLevel),
                         Quor::MVRP::Model::Single("_iRBMLevel", &_iRBMLevel),
                         Quor::MVRP::Model::Single("_iCBMLevel", &_iCBMLevel),
                         Quor::MVRP::Model::Collection("_nations", &_nations)});
}

SuperpowerModel::~SuperpowerModel() = default;

std::string SuperpowerModel::ToString() const {
    return fmt::format("{0} ({1}), IsAlive: {2}", staticData_ ? staticData_->Name() : std::string("null"),
                       _nations.Collection().Count(), IsAlive() ? "True" : "False");
}

// The watcher goes before the blackboard is disposed, so it never outlives a working one. The
// effects_ pointer itself is kept, which leaves Effects() with an object to refer to.
void SuperpowerModel::OnDisposing() {
    RemoveDisposing(disposingHook_);
    hpBonusWatcher_.reset();
    effects_->Dispose();
    // The commands hold the match's services.
    negotiate_.reset();
    leavePact_.reset();
}

}  // namespace Quorvel::Superpowers
