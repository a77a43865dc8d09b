#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Rockets/Silo.h"
#include "Rockets/WeaponType.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/Observable.h"

namespace Quorvel::Nations {

// A nation's three silos: Cruise, IRBM and ICBM, in that order (the order of saving,
// loading and display).
class NationSilos final : public Quor::Reactive::IDisposable {
public:
    static constexpr std::size_t SavedBytes = 36;

    NationSilos();
    ~NationSilos() override;
    NationSilos(const NationSilos&) = delete;
    NationSilos& operator=(const NationSilos&) = delete;

    // Throws std::out_of_range for a type other than Cruise, IRBM or ICBM.
    Rockets::Silo& GetRockets(Rockets::WeaponType type);
    const Rockets::Silo& GetRockets(Rockets::WeaponType type) const;
    const std::array<std::shared_ptr<Rockets::Silo>, 3>& SiloArray() const { return silos_; }

    // Calls `onChanged` on every change of any count, and once per count at once. One watch of
    // all the counts, told by the silos themselves after each count's own watchers.
    void SubscribeChanged(Quor::Reactive::CompositeDisposable& into, const std::function<void()>& onChanged);

    // Ready, under construction and under deconstruction, all types.
    int Count() const { return Rockets::SaturatedCount(total_); }
    int Ready() const;
    // The longest-range type with a ready rocket, or None.
    Rockets::WeaponType First() const;
    // The types with a ready rocket, Cruise first.
    std::vector<Rockets::WeaponType> Available() const;
    // Removes one rocket of the type First (dismantled ones first, then those being built).
    void ForceDestroy();
    // Removes the rockets above `value`: ICBM, then IRBM, then Cruise, each silo from its
    // dismantled rockets through those being built to the ready ones.
    void ClampArsenalToCapacity(int value);

    // Per silo: ready, under construction, under deconstruction (int32 each).
    Quor::MVRP::Serialization::ByteBuffer Serialize() const;
    // Adds the saved counts (a negative saved count reads as 0).
    void Deserialize(Quor::MVRP::Serialization::ByteArrayConverter& converter);

    void Dispose() override;

private:
    std::array<std::shared_ptr<Rockets::Silo>, 3> silos_;
    // The sum of all counts, kept by the silos: the build and attack checks ask for it every
    // frame, so it sits here rather than behind the three silo pointers.
    std::int64_t total_ = 0;
    // Told of every change of any count by the silos; completed by Dispose.
    Quor::Reactive::Subject<Quor::Reactive::Unit> changed_;
};

}  // namespace Quorvel::Nations
