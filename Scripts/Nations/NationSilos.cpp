/*
 * Keeps a nation's rockets in three silos, one per weapon type, in the fixed order Cruise, IRBM,
 * ICBM. Available and the saved bytes follow that order, while First and ClampArsenalToCapacity
 * walk it backwards, so ICBMs are picked first. The silos share this object's total and change
 * event through raw pointers, which the destructor takes back.
 */
#include "Nations/NationSilos.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "Nations/SavedCount.h"

namespace Quorvel::Nations {

using Rockets::WeaponType;

NationSilos::NationSilos()
    : silos_{std::make_shared<Rockets::Silo>(WeaponType::Cruise),
             std::make_shared<Rockets::Silo>(WeaponType::IRBM),
             std::make_shared<Rockets::Silo>(WeaponType::ICBM)} {
    for (const auto& silo : silos_) {
        silo->ShareTotal(&total_);
        silo->ShareChanged(&changed_);
    }
}

NationSilos::~NationSilos() {
    // A silo held elsewhere outlives the total.
    for (const auto& silo : silos_) {
        silo->ShareTotal(nullptr);
        silo->ShareChanged(nullptr);
    }
}

const Rockets::Silo& NationSilos::GetRockets(WeaponType type) const {
    for (const auto& silo : silos_) {
        if (silo->Type() == type) {
            return *silo;
        }
    }
    throw std::out_of_range("A nation has no silo for weapon " + std::to_string(static_cast<int>(type)));
}

Rockets::Silo& NationSilos::GetRockets(WeaponType type) {
    return const_cast<Rockets::Silo&>(std::as_const(*this).GetRockets(type));
}

void NationSilos::SubscribeChanged(Quor::Reactive::CompositeDisposable& into,
                                   const std::function<void()>& onChanged) {
    into.Add(changed_.Subscribe([onChanged](const Quor::Reactive::Unit&) { onChanged(); }));
    // With three silos onChanged runs 9 times before this returns, so it must cope with calls
    // where nothing has changed.
    for (std::size_t count = 0; count < 3 * silos_.size(); ++count) {
        onChanged();
    }
}

int NationSilos::Ready() const {
    // Summed in 64 bits so that three large int counts cannot overflow before SaturatedCount turns
    // the sum back into an int.
    std::int64_t count = 0;
    for (const auto& silo : silos_) {
        count += silo->Ready();
    }
    return Rockets::SaturatedCount(count);
}

WeaponType NationSilos::First() const {
    for (auto it = silos_.rbegin(); it != silos_.rend(); ++it) {
        if ((*it)->Ready() > 0) {
            return (*it)->Type();
        }
    }
    return WeaponType::None;
}

std::vector<WeaponType> NationSilos::Available() const {
    std::vector<WeaponType> types;
    for (const auto& silo : silos_) {
        if (silo->Ready() > 0) {
            types.push_back(silo->Type());
        }
    }
    return types;
}

void NationSilos::ForceDestroy() {
    const WeaponType first = First();
    // Only ready rockets count for First(), so a nation with rockets merely under construction
    // loses nothing here.
    if (first != WeaponType::None) {
        GetRockets(first).Reduce(1);
    }
}

void NationSilos::ClampArsenalToCapacity(int value) {
    // With Count() at 5 and a value of 3 the excess is 2. If the ICBM silo's Reduce(2) returns 1,
    // the IRBM silo is asked for that 1. An excess of 0 or less skips the loop.
    int excess = Count() - value;
    for (auto it = silos_.rbegin(); it != silos_.rend() && excess > 0; ++it) {
        excess = (*it)->Reduce(excess);
    }
}

Quor::MVRP::Serialization::ByteBuffer NationSilos::Serialize() const {
    namespace MS = Quor::MVRP::Serialization;
    MS::ByteBuffer bytes;
    bytes.reserve(SavedBytes);
    for (const auto& silo : silos_) {
        MS::Bytes::AppendInt(bytes, silo->Ready());
        MS::Bytes::AppendInt(bytes, silo->UnderConstruction());
        MS::Bytes::AppendInt(bytes, silo->UnderDeconstruction());
    }
    return bytes;
}

void NationSilos::Deserialize(Quor::MVRP::Serialization::ByteArrayConverter& converter) {
    // A negative count reads as 0; one beyond any capacity refuses the load.
    for (const auto& silo : silos_) {
        // The reads must mirror Serialize: ready, construction, deconstruction for each silo, 3 x
        // 3 ints of 4 bytes = 36 bytes. In another order the counts would land in the wrong place.
        const std::string type(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(silo->Type()));
        silo->ModifyReadyCount(ReadSavedCount(converter, type + " ready count", true));
        silo->ModifyConstructionCount(ReadSavedCount(converter, type + " under-construction count", true));
        silo->ModifyDeconstructionCount(
            ReadSavedCount(converter, type + " under-deconstruction count", true));
    }
}

void NationSilos::Dispose() {
    for (const auto& silo : silos_) {
        silo->Dispose();
    }
    // The silos point at this event, so they are disposed before it.
    changed_.Dispose();
}

}  // namespace Quorvel::Nations
