/*
 * Checks the copies of countries and nations on which the bots can try out changes without
 * altering the match. A repository keeps one copy for each model and resets it from the real one
 * whenever Create is called, so a copy's changes last until the next request for it. The tests
 * change a copy, look at the real model, then refresh or ask again and compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BotsWorld.h"
#include "Nations/NationModel.h"

namespace Quorvel::Testing {
namespace {

using Countries::CountryState;
using Rockets::WeaponType;

// The holder's first tile is its capital, so `capital` is the nation on tile 0 and `other` the one
// on tile 1. Tile 4 belongs to nobody and serves as the free country.
struct Imagined : BotsWorld {
    Imagined() {
        power = AddSuperpower(1, {0, 1});
        capital = nations->GetNationByCountryId(0);
        other = nations->GetNationByCountryId(1);
    }
    std::shared_ptr<Superpowers::ISuperpower> power;
    std::shared_ptr<Nations::INation> capital;
    std::shared_ptr<Nations::INation> other;
};

TEST(CountryImaginaryState, TakesDamageWithoutTouchingTheRealCountryUntilARefresh) {
    Imagined world;
    const auto real = world.countries->GetCountry(4);
    real->SetHitPoints(8.0f);
    const float realMax = real->MaxHitPoints();

    auto copy = world.imaginedCountries->Create(*real);
    // More than the 8 points left, so the copy stops at 0 instead of going to -2.
    copy->DealDamage(10.0f);
    EXPECT_EQ(copy->HitPoints(), 0.0f);
    EXPECT_TRUE(copy->WasDestroyed());
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_EQ(copy->State(), CountryState::Destroyed);
    EXPECT_EQ(real->HitPoints(), 8.0f);
    EXPECT_FALSE(real->IsDestroyed());

    // Reads the real country again, which still has its 8 points, so the destruction is undone in
    // the copy.
    copy->Refresh();
    EXPECT_EQ(copy->HitPoints(), 8.0f);
    EXPECT_FALSE(copy->WasDestroyed());
    EXPECT_FALSE(copy->IsDestroyed());
    EXPECT_EQ(copy->State(), CountryState::Free);

    copy->SetHitPoints(realMax);
    // Negative damage adds points, and nothing caps them at the maximum.
    copy->DealDamage(-5.0f);
    EXPECT_EQ(copy->HitPoints(), realMax + 5.0f) << "heals past the maximum";
    EXPECT_EQ(real->HitPoints(), 8.0f);

    // A nation's country reads Free in its copy.
    EXPECT_EQ(world.imaginedCountries->Create(*world.countries->GetCountry(0))->State(), CountryState::Free);
}

TEST(CountryImaginaryState, OneCopyPerCountryIsResetForEveryoneWhoAsks) {
    Imagined world;
    const auto real = world.countries->GetCountry(4);
    const auto first = world.imaginedCountries->Create(*real);
    first->DealDamage(1000.0f);
    // Asking again returns the same object after a reset, so whoever still holds `first` loses the
    // damage dealt to it. Code that needs its changes must finish with them before anyone calls
    // Create for that country.
    const auto second = world.imaginedCountries->Create(*real);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->IsDestroyed()) << "the first user's copy was reset too";
    // The nation copy's country is that same copy.
    const auto nationCopy = world.imaginedNations->Create(*world.capital);
    EXPECT_EQ(nationCopy->Country(), world.imaginedCountries->Create(*world.countries->GetCountry(0)));
}

TEST(NationImaginaryState, HoldsReadyRocketsOnlyAndNoEndedActivity) {
    Imagined world;
    auto& irbm = world.other->Silos()->GetRockets(WeaponType::IRBM);
    irbm.ModifyReadyCount(2);
    // One rocket in construction next to two ready ones: the copy must leave it out, so its count
    // is 2 IRBM + 1 Cruise = 3 and not 4.
    irbm.StartConstruction(1);
    world.other->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    const auto action = world.factory->Create(1, 10.0f, GameActions::GameActionType::Construct, false);
    world.other->SetActivity(action);

    const auto copy = world.imaginedNations->Create(*world.other);
    EXPECT_EQ(copy->Silos()->GetRockets(WeaponType::IRBM).Ready(), 2);
    EXPECT_EQ(copy->Silos()->GetRockets(WeaponType::IRBM).UnderConstruction(), 0);
    EXPECT_EQ(copy->Silos()->Count(), 3);
    EXPECT_EQ(copy->Activity(), action);
    EXPECT_EQ(copy->Owner(), 1);
    EXPECT_EQ(copy->GraphId(), 1);
    EXPECT_EQ(copy->BuildCommand(), world.other->BuildCommand()) << "the real nation's commands";

    copy->Silos()->GetRockets(WeaponType::ICBM).ModifyReadyCount(4);
    copy->SetSiloCapacity(99);
    EXPECT_EQ(world.other->Silos()->GetRockets(WeaponType::ICBM).Ready(), 0);
    EXPECT_EQ(copy->SiloCapacity(), 99) << "stored as given";
    EXPECT_NE(world.other->SiloCapacity(), 99);

    // The copy drops the activity without a refresh, while the real nation is cleared by hand
    // below, before the copy is made again.
    action->Dispose();
    EXPECT_EQ(copy->Activity(), nullptr) << "a disposed activity is forgotten";
    world.other->SetActivity(nullptr);
    // The same object comes back, with the four ICBMs and the capacity of 99 replaced by the real
    // nation's values.
    const auto again = world.imaginedNations->Create(*world.other);
    EXPECT_EQ(again, copy);
    EXPECT_EQ(again->Activity(), nullptr);
    EXPECT_EQ(again->Silos()->GetRockets(WeaponType::ICBM).Ready(), 0);
    EXPECT_EQ(again->SiloCapacity(), world.other->SiloCapacity());
}

TEST(NationImaginaryState, GivesACapitalOneMoreSiloWithinTheTableMaximum) {
    struct Case {
        int powerCapacity;
        int tableMaximum;
        int capital;
        int other;
    };
    // With a power capacity of 4 and a maximum of 5 the capital gets 4 + 1 = 5 and the other
    // nation 4. With a maximum of 4 the extra silo is cut off and both get 4.
    for (const auto& c : std::vector<Case>{{4, 5, 5, 4}, {4, 4, 4, 4}}) {
        Imagined world;
        world.power->SetSiloCapacity(c.powerCapacity);
        // Built by hand because the maximum comes from the static data given to the repository,
        // and each case needs a different one.
        Bots::Perception::NationImaginaryState::Repository repository(
            world.nationStorage, world.imaginedCountries,
            world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>(),
            TestStaticData(WorldGlobals(2.0f, 0.5f, c.tableMaximum)));
        EXPECT_EQ(repository.Create(*world.capital)->GetMaxSiloCapacity(), c.capital) << c.tableMaximum;
        EXPECT_EQ(repository.Create(*world.other)->GetMaxSiloCapacity(), c.other) << c.tableMaximum;
    }
}

TEST(ImaginaryStateRepositories, FollowTheStoragesAndRefuseModelsOutsideTheMatch) {
    Imagined world;
    // Uses the repository before superpower 2 exists, so the nation added next has to be picked up
    // by a repository already at work.
    world.imaginedNations->Create(*world.capital);
    const auto newcomer = world.AddSuperpower(2, {7});
    const auto nation = world.nations->GetNationByCountryId(7);
    EXPECT_EQ(world.imaginedNations->Create(*nation)->Owner(), 2);

    auto outsider = std::make_shared<Nations::NationModel>();
    // A nation that is not in the match's storage has no copy, and asking for one throws instead
    // of creating it.
    EXPECT_THROW(world.imaginedNations->Create(*outsider), std::out_of_range);
}

}  // namespace
}  // namespace Quorvel::Testing
