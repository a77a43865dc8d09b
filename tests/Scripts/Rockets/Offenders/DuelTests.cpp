/*
 * Plays an attack from launch to impact on the shipped globe, with a save and a load in the
 * middle. Two rockets of one power fly at the other's only country; the match is saved at half
 * time, continued in a second world and run past the landing. Duel supplies the world and finds
 * the country under a city by forecasting damage there. The catalogue entries must be added to the
 * second world before the load, because the save refers to superpowers by them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Globe/WorldAssetFormat.h"
#include "OffenceWorld.h"
#include "Rockets/Offenders/OffenderExtensions.h"
#include "TestAssets.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;

// The file is read on the first call and the asset then shared by all worlds of the run, hence the
// constant reference.
const Globe::WorldAsset& ShippedGlobe() {
    static const Globe::WorldAsset asset =
        *Globe::WorldAssetFormat::Load(AssetsFolder() / "Globe" / "world.qvw");
    return asset;
}

// Rockets that reach anywhere in 10 s and wipe out what they hit.
std::shared_ptr<OffenderRows> Devastating() {
    auto rows = std::make_shared<OffenderRows>();
    auto row = Row(WeaponType::Cruise, 1.0f, 0.02f, 1.0e6f);
    row.MaxGlobeRange = {1.0f};
    row.DeliveryTime = {10.0f};
    rows->Add(row);
    return rows;
}

struct Duel : OffenceWorld {
    explicit Duel(bool newMatch = true)
        : OffenceWorld(ShippedGlobe(), Devastating(), TestRockets(), TestStaticData(), newMatch) {}

    std::vector<std::shared_ptr<Cities::ICity>> Cities() {
        const auto& list = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Cities::ICity>>()->Entities();
        return {list.begin(), list.end()};
    }
    // The country under a point: the most damage points around it.
    int CountryAt(const glm::vec3& point) {
        const auto forecast = damage->ForecastDamageDistribution(point, 0.02f);
        int best = -1;
        int most = 0;
        for (const auto& [country, points] : forecast) {
            // Strictly more is needed to replace the best, so on a tie the country met first
            // stays. With an empty forecast or no points at all the result is -1.
            if (points > most) {
                best = country;
                most = points;
            }
        }
        return best;
    }
};

// Two rockets of one power at the other's only country, through its first city.
TEST(OffenceDuel, RocketsSavedMidFlightLandOnceAfterTheMatchContinues) {
    // These values are declared outside the block because they have to survive the first world,
    // which is destroyed before the second is built.
    std::string saved;
    glm::vec3 city{0.0f};
    int target = -1;
    std::vector<int> attackerCountries;
    {
        Duel duel;
        city = ShippedGlobe().CreateCitiesData()->Cities().front().Position;
        target = duel.CountryAt(city);
        ASSERT_GE(target, 0);
        // Picks two attacker countries that differ from the target and from each other: target 0
        // gives 1 and 2, target 2 gives 0 and 3, any other target gives 0 and 2.
        const int home = target == 0 ? 1 : 0;
        const int second = target == 2 ? 3 : 2;
        attackerCountries = {home, second};
        auto attacker = duel.AddSuperpower(1, attackerCountries);
        auto defender = duel.AddSuperpower(2, {target});
        const auto nations = duel.Armed(*attacker, 1);
        ASSERT_EQ(nations.size(), 2u);
        // Each of the two nations spends its one rocket on the same city, so the second impact
        // hits what the first has already destroyed.
        for (const auto& nation : nations) {
            duel.offence->Launch(attacker, nation, city, duel.RowOf(WeaponType::Cruise));
        }
        EXPECT_EQ(attacker->LastAttack().TargetSuperpower, 2);
        // Half of the 10 s flight, which is why the progress after the load is expected to be 0.5.
        duel.Run(5.0f);
        ASSERT_EQ(duel.offenders->Entities().size(), 2u);
        EXPECT_FALSE(duel.countries->GetCountry(target)->IsDestroyed());
        EXPECT_FALSE(duel.Cities().front()->IsDestroyed());
        saved = duel.Save();
    }

    Duel continued(false);
    // The catalogue entries the saved superpowers name.
    continued.Entry(1, attackerCountries);
    continued.Entry(2, {target});
    continued.Load(saved);
    {
        // Compared by length and first difference: the whole text would flood the report.
        const std::string again = continued.Save();
        // With both ends given, mismatch stops at the end of the shorter text. The two texts are
        // equal only if both iterators reach their end; otherwise one save is a prefix of the
        // other or differs earlier.
        const auto differ = std::mismatch(saved.begin(), saved.end(), again.begin(), again.end());
        EXPECT_TRUE(differ.first == saved.end() && differ.second == again.end())
            << "save, load, save gives the same match; they differ from character "
            << (differ.first - saved.begin());
    }
    ASSERT_EQ(continued.offenders->Entities().size(), 2u);
    for (const auto& offender : continued.offenders->Entities()) {
        EXPECT_NEAR(offender->Action()->Progress(), 0.5f, 1e-3f) << "the flight resumes where it was";
        EXPECT_EQ(Rockets::Offenders::OffenderExtensions::GetTargetGraphId(*offender), target);
    }
    // 5 s before the save and 4.5 s now make 9.5 s, just short of the landing; the next second
    // takes the flight to 10.5 s.
    continued.Run(4.5f);
    EXPECT_FALSE(continued.countries->GetCountry(target)->IsDestroyed())
        << "not before the end of the flight";
    continued.Run(1.0f);
    EXPECT_TRUE(continued.offenders->Entities().empty());
    EXPECT_TRUE(continued.countries->GetCountry(target)->IsDestroyed());
    EXPECT_TRUE(continued.Cities().front()->IsDestroyed());
    EXPECT_TRUE(continued.nations->GetNationByCountryId(target) == nullptr) << "its nation falls with it";
    // Twice the length of a flight, so a rocket restored twice or landing again would show up in
    // the hit count.
    continued.Run(20.0f);
    EXPECT_EQ(continued.History().HitHistory().Count(), 2u) << "each rocket lands once";
}

}  // namespace
}  // namespace Quorvel::Testing
