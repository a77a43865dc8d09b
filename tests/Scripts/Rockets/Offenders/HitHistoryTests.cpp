/*
 * Checks the record of impacts and warheads in two ways: that it survives a save and a load in the
 * expected sizes, and that the controller writes the right entry when a rocket hits.
 * HitHistoryWorld creates the history for a new match; for a continued one it must be loaded
 * before History is called, since that dereferences the stored value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffenderWorld.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Rockets::Offenders::DirtyBombHitEntry;
using Rockets::Offenders::HitHistoryEntry;
using Rockets::Offenders::IImpactSpheresOverride;
using Rockets::Offenders::IOffendersHitHistory;
using Rockets::Offenders::OffendersHitHistoryController;

struct HitHistoryWorld : OffenderWorld {
    // A new match makes its history; a continued one reads it.
    explicit HitHistoryWorld(bool newMatch = true) {
        if (newMatch) {
            scene->Resolve<Quor::MVRP::Model::IModelFactory<IOffendersHitHistory>>()->Create();
        }
    }
    IOffendersHitHistory& History() {
        return *scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<IOffendersHitHistory>>()->Value();
    }
};

// Hides the sphere for Cruise alone, so one test can see both answers of the override reach the
// history.
class NoCruiseSpheres final : public IImpactSpheresOverride {
public:
    bool ShowsImpactSpheres(WeaponType weapon) const override { return weapon != WeaponType::Cruise; }
};

TEST(HitHistory, SavesImpactsAndWarheadsInTheirByteSizes) {
    HitHistoryWorld world;
    auto& history = world.History();
    for (int i = 0; i < 3; ++i) {
        // The last value, whether the sphere shows, is false here on purpose: after the load it is
        // expected to be true.
        history.HitHistory().Add({{1.0f, 2.0f, float(i)}, 0.2f, false});
    }
    history.DirtyBombHits().Add({{1.0f, 2.0f, 3.0f}, {10.0f, 20.0f}, 0.5f});
    history.DirtyBombHits().Add({{4.0f, 5.0f, 6.0f}, {30.0f, 40.0f}, 2.0f});
    // Mask 1 selects the impacts and mask 2 the warheads. Three impacts of four floats take 48
    // bytes and two warheads of six floats also take 48, which leaves 4 more bytes in either
    // patch.
    EXPECT_EQ(history.GetPatchByMask(1, nullptr).size(), 52u) << "3 impacts";
    EXPECT_EQ(history.GetPatchByMask(2, nullptr).size(), 52u) << "2 warheads";

    const std::string saved = world.Save();
    HitHistoryWorld continued(false);
    continued.Load(saved);
    auto& loaded = continued.History();
    ASSERT_EQ(loaded.HitHistory().Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.HitHistory()[i], (HitHistoryEntry{{1.0f, 2.0f, float(i)}, 0.2f, true}))
            << "read back, every impact shows its sphere";
    }
    ASSERT_EQ(loaded.DirtyBombHits().Count(), 2u);
    EXPECT_EQ(loaded.DirtyBombHits()[1], (DirtyBombHitEntry{{4.0f, 5.0f, 6.0f}, {30.0f, 40.0f}, 2.0f}));
    // The flag has changed from false to true by now and the text is still the same, so the flag
    // is not part of the save.
    EXPECT_EQ(continued.Save(), saved);
}

TEST(HitHistory, ControllerRecordsTheDestinationAndRadiusWithTheOverride) {
    HitHistoryWorld world;
    OffendersHitHistoryController controller(
        world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<IOffendersHitHistory>>(),
        std::make_shared<NoCruiseSpheres>());
    auto cruise = world.Launch(WeaponType::Cruise, {});
    auto icbm = world.Launch(WeaponType::ICBM, {});
    // The destination changes after the launch, and the entry must hold the new one. The Cruise
    // rocket keeps the one it was launched with.
    icbm->SetDestination({0.0f, 1.0f, 0.0f});
    // The controller is called directly, so the rockets need not fly or land for this test.
    controller.OnRocketHit(*cruise);
    controller.OnRocketHit(*icbm);
    auto& hits = world.History().HitHistory();
    ASSERT_EQ(hits.Count(), 2u);
    EXPECT_EQ(hits[0], (HitHistoryEntry{{0.0f, 0.0f, 1.0f}, 0.1f, false}));
    EXPECT_EQ(hits[1], (HitHistoryEntry{{0.0f, 1.0f, 0.0f}, 0.1f, true}));
}

}  // namespace
}  // namespace Quorvel::Testing
