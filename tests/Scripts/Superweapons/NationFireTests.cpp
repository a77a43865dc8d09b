#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GameActions/IGameAction.h"
#include "SuperweaponWorld.h"
#include "Superweapons/NationFire/INationFireView.h"
#include "Superweapons/NationFire/NationsFireController.h"

// " DamascusBurner" as shipped: the first explosion 6 s after ignition, then one every 4 s, each
// costing a quarter of the country's maximum hit points and one rocket.
namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Superweapons::NationFire::NationsFireController;

struct FireWorld : SuperweaponWorld {
    explicit FireWorld(const std::function<void(Quor::DI::Container&)>& more = {})
        : SuperweaponWorld(SuperweaponTables::Edited({}), more) {
        Join(1, {10, 11});
        defender = Join(2, {40, 41});
    }
    std::shared_ptr<Superpowers::ISuperpower> defender;
    std::shared_ptr<Nations::INation> On(int graphId) { return nations->GetNationByCountryId(graphId); }
    void Arm(int graphId, int rockets) {
        auto& silo = On(graphId)->Silos()->GetRockets(WeaponType::Cruise);
        silo.ModifyReadyCount(rockets - On(graphId)->Silos()->Count());
    }
    std::size_t Fires() { return scene->Resolve<SuperweaponWorld::Fires>()->Entities().size(); }
    float HealthOf(int graphId) {
        const auto country = countries->GetCountry(graphId);
        return country->HitPoints() / country->MaxHitPoints();
    }
    std::shared_ptr<NationsFireController> fire = scene->Resolve<NationsFireController>();
};

TEST(NationFire, FourExplosionsDestroyAnUndamagedNationAQuarterEach) {
    FireWorld world;
    // Silos large enough that the shrinking country keeps a rocket to the end.
    world.defender->SetSiloCapacity(12);
    world.Arm(41, 6);
    world.fire->SetNationsOnFire({41});
    ASSERT_EQ(world.Fires(), 1u);
    world.Run(6.0f);
    EXPECT_FLOAT_EQ(world.HealthOf(41), 1.0f) << "the first period still burns";
    world.Run(0.25f);
    EXPECT_FLOAT_EQ(world.HealthOf(41), 0.75f);
    EXPECT_EQ(world.On(41)->Silos()->Count(), 5);
    // Each next period starts the update after the explosion.
    world.Run(13.0f);
    EXPECT_TRUE(world.countries->GetCountry(41)->IsDestroyed());
    EXPECT_EQ(world.On(41), nullptr);
    EXPECT_EQ(world.Fires(), 0u);
    EXPECT_FALSE(world.fire->IsBurning(41)) << "a fire gone with its nation frees its country";
}

TEST(NationFire, ANationBurnsOnceAndOnlyANationWithRocketsCatchesFire) {
    FireWorld world;
    world.Arm(41, 3);
    world.Arm(40, 0);
    // 12 is no nation's country; 40 holds no rocket; 11 is the attacker's own and burns too.
    world.Arm(11, 2);
    world.fire->SetNationsOnFire({12, 40, 41, 11, 41});
    world.fire->SetNationsOnFire({41});
    EXPECT_EQ(world.Fires(), 2u);
    EXPECT_TRUE(world.fire->IsBurning(41));
    EXPECT_TRUE(world.fire->IsBurning(11));
    EXPECT_FALSE(world.fire->IsBurning(40));

    // The last rocket goes with the second explosion: the fire goes out and the nation may burn again.
    world.Run(10.25f);
    EXPECT_EQ(world.On(11)->Silos()->Count(), 0);
    EXPECT_FALSE(world.fire->IsBurning(11));
    world.Arm(11, 1);
    world.fire->SetNationsOnFire({11});
    EXPECT_TRUE(world.fire->IsBurning(11));
}

// A fire that goes for another reason than running out of rockets (its country destroyed by
// something else) frees its country too.
TEST(NationFire, AFireGoneWithItsNationFreesItsCountry) {
    FireWorld world;
    world.Arm(41, 3);
    world.fire->SetNationsOnFire({41});
    world.countries->DealDamage(41, 1e9f);
    EXPECT_EQ(world.Fires(), 0u);
    EXPECT_FALSE(world.fire->IsBurning(41));
}

// An explosion that destroys its country ends the fire there and then: no further period is
// started for the gone nation, and the next fire still explodes in the same update.
TEST(NationFire, AnExplosionThatDestroysItsCountryEndsThereAndTheNextFireStillExplodes) {
    FireWorld world;
    world.Arm(40, 3);
    world.Arm(41, 3);
    world.fire->SetNationsOnFire({40, 41});
    const auto country = world.countries->GetCountry(40);
    country->SetHitPoints(country->MaxHitPoints() * 0.2f);
    const auto actions =
        world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<GameActions::IGameAction>>();
    world.Run(6.25f);
    EXPECT_TRUE(country->IsDestroyed());
    EXPECT_FLOAT_EQ(world.HealthOf(41), 0.75f) << "the second fire exploded in the same update";
    int periods = 0;
    for (const auto& action : actions->Entities()) {
        periods += action->Owner() == -1 && action->Type() == GameActions::GameActionType::Attack ? 1 : 0;
    }
    EXPECT_EQ(periods, 1) << "only the surviving fire burns on";
}

struct RecordingFireViews final : Superweapons::NationFire::INationFireViewFactory {
    struct View final : Superweapons::NationFire::INationFireView {
        void Setup(const std::shared_ptr<Countries::ICountry>& c) override { country = c; }
        glm::vec3 Position() const override { return country->Position() * 1.02f; }
        void OnBurning(const std::shared_ptr<GameActions::IGameAction>&, const glm::vec3& at) override {
            spots.push_back(at);
        }
        void Dispose() override { disposed = true; }
        std::shared_ptr<Countries::ICountry> country;
        std::vector<glm::vec3> spots;
        bool disposed = false;
    };
    std::shared_ptr<Superweapons::NationFire::INationFireView> Create() override {
        made.push_back(std::make_shared<View>());
        return made.back();
    }
    std::vector<std::shared_ptr<View>> made;
};

// A fire is shown over its country, its effects near it for every burning period, until it goes.
TEST(NationFire, TheViewStandsOverTheCountryForEveryPeriodUntilTheFireGoes) {
    const auto views = std::make_shared<RecordingFireViews>();
    FireWorld world([views](Quor::DI::Container& c) {
        c.Bind<RecordingFireViews>()
            .FromInstance(views)
            .As<Superweapons::NationFire::INationFireViewFactory>();
    });
    world.Arm(41, 2);
    world.fire->SetNationsOnFire({41});
    ASSERT_EQ(views->made.size(), 1u);
    const auto& view = *views->made.front();
    EXPECT_EQ(view.country, world.countries->GetCountry(41));
    world.Run(11.0f);
    ASSERT_EQ(view.spots.size(), 2u) << "the first period and the one after the first explosion";
    for (const auto& spot : view.spots) {
        EXPECT_LT(glm::degrees(std::acos(std::clamp(
                      glm::dot(glm::normalize(spot), glm::normalize(view.Position())), -1.0f, 1.0f))),
                  5.3f)
            << "within the spread";
    }
    EXPECT_TRUE(view.disposed) << "the second explosion took the last rocket";
}

}  // namespace
}  // namespace Quorvel::Testing
