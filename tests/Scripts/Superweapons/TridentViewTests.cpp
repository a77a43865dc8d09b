#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "SuperweaponWorld.h"
#include "Superweapons/Trident/ITrident.h"
#include "Superweapons/Trident/ITridentView.h"
#include "Superweapons/Trident/TridentKind.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionType;
using Rockets::WeaponType;
using Superweapons::Trident::ITrident;
using Superweapons::Trident::OrbitalWeaponStage;

// What the carrier views were told, and whether their pool items went back.
struct RecordingCarriers final : Superweapons::Trident::ITridentViewFactory {
    struct Item final : Quor::Reactive::IDisposable {
        void Dispose() override { released = true; }
        bool released = false;
    };
    struct View final : Superweapons::Trident::ITridentView {
        void SetActive(bool on) override {
            active = on;
            shownEver = shownEver || on;
        }
        void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                          Quor::Reactive::CompositeDisposable& subscriptions) override {
            if (action) {
                effects.push_back(action->Type());
                subscriptions.Add([this] { ++effectsDropped; });
            }
        }
        void Ascend(const glm::vec3& a, const glm::vec3& b, float progress) override {
            from = a;
            to = b;
            ascents.push_back(progress);
        }
        void SetExhaustEnabled(bool on) override { exhaust.push_back(on); }
        void OnRocketShot(int left) override { shots.push_back(left); }
        void Disappear(std::shared_ptr<Quor::Reactive::IDisposable> release) override {
            gone = std::move(release);
        }
        bool active = true;
        bool shownEver = false;
        glm::vec3 from{0.0f}, to{0.0f};
        std::vector<float> ascents;
        std::vector<bool> exhaust;
        std::vector<int> shots;
        std::vector<GameActionType> effects;
        int effectsDropped = 0;
        std::shared_ptr<Quor::Reactive::IDisposable> gone;
    };
    Pooled Create() override {
        views.push_back(std::make_shared<View>());
        items.push_back(std::make_shared<Item>());
        return {views.back(), items.back()};
    }
    std::vector<std::shared_ptr<View>> views;
    std::vector<std::shared_ptr<Item>> items;
};

// The shipped carrier ("FlightTime" 15, "SetupTime" 4, five missiles 0.6 s apart) with a range
// wide enough for the enemy's countries beside country 40, shown through recording views.
struct CarrierWorld : SuperweaponWorld {
    explicit CarrierWorld(std::shared_ptr<RecordingCarriers> carriers)
        : SuperweaponWorld(
              SuperweaponTables::Edited({{"SuperweaponSettings", "MissilesRange,15", "MissilesRange,90"}}),
              [carriers](Quor::DI::Container& c) {
                  c.Bind<Superweapons::Trident::ITridentViewFactory>().FromInstance(carriers);
              }),
          views(std::move(carriers)) {
        owner = Join(1, {10, 11});
        Join(2, {40, 41});
    }
    std::shared_ptr<ITrident> Carrier() {
        const auto& all = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<ITrident>>()->Entities();
        return all.empty() ? nullptr : all.front();
    }

    std::shared_ptr<RecordingCarriers> views;
    std::shared_ptr<Superpowers::ISuperpower> owner;
};

// Hidden while its rocket flies; shown at the setup with its exhaust on, climbing along the
// setup's progress from the flight target to the elevation target; in the attack at the top, the
// exhaust off, its missiles counted down to none; then faded out, its pool item going back only
// when the fade is over.
TEST(TridentCarrierView, ClimbsOverTheSetupShowsItsMissilesLeftAndFadesWhenGone) {
    CarrierWorld world(std::make_shared<RecordingCarriers>());
    ASSERT_TRUE(world.Fire(WeaponType::Trident, world.owner, world.PositionOf(40)));
    const auto carrier = world.Carrier();
    ASSERT_EQ(world.views->views.size(), 1u);
    const auto& view = *world.views->views[0];
    EXPECT_FALSE(view.active) << "only the rocket is seen in flight";
    world.Run(14.75f);
    EXPECT_FALSE(view.shownEver);
    EXPECT_TRUE(view.ascents.empty());

    world.Run(0.25f);
    ASSERT_EQ(carrier->Stage(), OrbitalWeaponStage::Setup);
    EXPECT_TRUE(view.active);
    EXPECT_EQ(view.exhaust, std::vector<bool>{true});
    world.Run(2.0f);
    ASSERT_FALSE(view.ascents.empty());
    EXPECT_NEAR(view.ascents.back(), 0.5f, 0.07f);
    EXPECT_TRUE(std::is_sorted(view.ascents.begin(), view.ascents.end()));
    EXPECT_EQ(view.from, carrier->FlightTarget());
    EXPECT_EQ(view.to, carrier->ElevationTarget());
    EXPECT_TRUE(view.shots.empty());

    world.Run(2.0f);
    ASSERT_EQ(carrier->Stage(), OrbitalWeaponStage::Attack);
    EXPECT_FLOAT_EQ(view.ascents.back(), 1.0f) << "at the top for the attack";
    EXPECT_EQ(view.exhaust, (std::vector<bool>{true, false}));
    world.Run(4.0f);
    ASSERT_FALSE(world.Carrier()) << "gone with its last missile";
    EXPECT_EQ(view.shots, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // The use's action, the rocket's, the setup's: each let go for the next, the last with the carrier.
    ASSERT_EQ(view.effects.size(), 3u);
    EXPECT_EQ(view.effects.back(), GameActionType::Spawn);
    EXPECT_EQ(view.effectsDropped, 3);
    ASSERT_TRUE(view.gone) << "fading out";
    EXPECT_FALSE(world.views->items[0]->released) << "kept while it fades";
    view.gone->Dispose();
    EXPECT_TRUE(world.views->items[0]->released);
}

// A carrier whose rocket is shot down was never shown: it still hands its pool item to the view
// to let go, and a carrier continued in its attack shows at the top with the missiles it has left.
TEST(TridentCarrierView, ShotDownItIsLetGoUnseenAndLoadedInTheAttackItShowsAtOnce) {
    CarrierWorld world(std::make_shared<RecordingCarriers>());
    ASSERT_TRUE(world.Fire(WeaponType::Trident, world.owner, world.PositionOf(40)));
    world.Run(5.0f);
    world.OffendersOf(WeaponType::Trident).at(0)->Action()->Interrupt();
    world.Run(0.25f);
    ASSERT_FALSE(world.Carrier());
    const auto& lost = *world.views->views.at(0);
    EXPECT_FALSE(lost.shownEver);
    EXPECT_TRUE(lost.gone);

    auto model = std::make_shared<Superweapons::Trident::TridentModel>(
        7, world.owner, world.PositionOf(40), nullptr,
        Superweapons::Trident::TridentAltitudes{5.0f, 1.6f, 1.3f});
    model->SetStage(OrbitalWeaponStage::Attack);
    model->SetMissilesLeft(3);
    const auto presenter = Superweapons::Trident::TridentKind::MakePresenter(*world.scene, model);
    presenter->BindDataSource();
    const auto& loaded = *world.views->views.at(1);
    EXPECT_TRUE(loaded.active);
    EXPECT_EQ(loaded.ascents, std::vector<float>{1.0f});
    EXPECT_EQ(loaded.shots, std::vector<int>{3});
    presenter->Dispose();
    EXPECT_TRUE(loaded.gone);
}

}  // namespace
}  // namespace Quorvel::Testing
