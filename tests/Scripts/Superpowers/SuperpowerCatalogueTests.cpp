#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "Globe/WorldAssetFormat.h"
#include "ShippedDataSet.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestAssets.h"
#include "data-management/Generated/Tables.h"

namespace {

using Quorvel::Superpowers::SuperpowerData;
using Quorvel::Superpowers::SuperpowersInfo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The graph ids of a superpower's starting countries, the capital first.
std::vector<int> InitialCountries(const SuperpowersInfo& catalogue, int id) {
    const auto data = catalogue.GetById(id);
    if (!data) {
        throw std::logic_error("no superpower " + std::to_string(id));
    }
    std::vector<int> ids;
    for (const auto& country : data->InitialCountries()) {
        ids.push_back(country.GraphId);
    }
    return ids;
}

nlohmann::json Entry(int id, const std::vector<nlohmann::json>& countries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& country : countries) {
        list.push_back({{"country", country}});
    }
    return {{"name", "Power" + std::to_string(id)},
            {"id", id},
            {"initialCountries", list},
            {"color", {1, 0, 0, 1}},
            {"nightColor", {0.5, 0, 0, 1}}};
}

TEST(SuperpowerCatalogue, CountriesAreNamedByIsoCodeAndResolvedToGraphIds) {
    const SuperpowersInfo::CountryGraphIds globe{{"FRA", 4}, {"DEU", 2}, {"ESP", 7}, {"ISR", 0}};
    Quorvel::Testing::CapturingLog log;
    const auto catalogue = SuperpowersInfo::FromAuthoredValues(
        {{"superpowers",
          {Entry(3, {"FRA", "DEU", "ESP"}), Entry(6, {"ISR"}), Entry(7, {"IRN", "IRQ"}),
           Entry(8, {"FRA", "XYZ"}), Entry(9, {4, 2})}}},
        globe);

    ASSERT_EQ(catalogue->AvailableSuperpowers().size(), 2u);
    EXPECT_THAT(InitialCountries(*catalogue, 3), ElementsAre(4, 2, 7));
    EXPECT_EQ(catalogue->GetById(3)->CapitalCountry(), 4);
    EXPECT_EQ(catalogue->GetById(6)->CapitalCountry(), 0);
    // An unknown code, in the capital's place or later, and a bare graph id leave the entry out.
    EXPECT_THAT(
        log.Messages(),
        ElementsAre(
            "Superpower catalogue entry 2 left out: the globe has no country with the ISO code \"IRN\"",
            "Superpower catalogue entry 3 left out: the globe has no country with the ISO code \"XYZ\"",
            ::testing::StartsWith("Superpower catalogue entry 4 left out: ")));
}

// The shipped catalogue against the shipped globe.
TEST(ShippedSuperpowerCatalogue, StartingCountriesAreOnTheGlobeJoinedToTheCapitalAndNotShared) {
    const std::filesystem::path assets = Quorvel::Testing::AssetsFolder();
    const auto world = Quorvel::Globe::WorldAssetFormat::Load(assets / "Globe" / "world.qvw");
    ASSERT_TRUE(world.has_value());
    const auto globe = world->CreateGlobeInfo();
    const auto authored = nlohmann::json::parse(std::ifstream(assets / "Scenes" / "Bootstrap.json"));

    Quorvel::Testing::CapturingLog log;
    const auto catalogue = SuperpowersInfo::FromAuthoredValues(authored, world->GraphIdsByIsoCode());
    EXPECT_THAT(log.Messages(), IsEmpty());
    ASSERT_EQ(catalogue->AvailableSuperpowers().size(), authored.at("superpowers").size());

    std::map<int, std::string> owners;
    for (const auto& superpower : catalogue->AvailableSuperpowers()) {
        const auto& name = superpower->Name();
        const auto countries = InitialCountries(*catalogue, superpower->SuperpowerId());
        for (const int country : countries) {
            ASSERT_GE(country, 0) << name;
            ASSERT_LT(country, static_cast<int>(globe->Tiles().size())) << name;
            const auto [owner, fresh] = owners.emplace(country, name);
            EXPECT_TRUE(fresh) << globe->Tile(country).Name() << " starts with both " << owner->second
                               << " and " << name;
        }
        // Every starting country is reached from the capital through the superpower's own countries.
        std::set<int> reached{countries.front()};
        for (bool grew = true; grew;) {
            grew = false;
            for (const int country : countries) {
                for (const int neighbour : globe->Graph().Adjacent(country)) {
                    if (!reached.contains(country) && reached.contains(neighbour)) {
                        reached.insert(country);
                        grew = true;
                    }
                }
            }
        }
        for (const int country : countries) {
            EXPECT_TRUE(reached.contains(country)) << name << ": " << globe->Tile(country).Name()
                                                   << " neighbours neither the capital nor another "
                                                   << "starting country joined to it";
        }
    }
}

// Hit points and a blast's damage both count damage points, so a capital wholly under a blast
// takes a fixed share of its hit points per hit whatever its size: the shipped data and globe
// must leave even the smallest capital standing after a few Cruise hits on its centre.
TEST(ShippedSuperpowerCatalogue, EveryCapitalSurvivesThreeCruiseHitsOnItsCentre) {
    using Quor::DataManagement::Generated::Tables;
    const std::filesystem::path assets = Quorvel::Testing::AssetsFolder();
    const auto world = Quorvel::Globe::WorldAssetFormat::Load(assets / "Globe" / "world.qvw");
    ASSERT_TRUE(world.has_value());
    const auto globe = world->CreateGlobeInfo();
    const auto mesh = world->CreateDamagePointMesh();
    const auto data = Quorvel::Testing::ShippedDataSet();
    const float capitalFactor =
        data->Read(Tables::NATIONS, Tables::Nations::Headers::CAPITAL_HITPOINTS_MULTIPLIER).GetFloat(0);
    const float hitPointsFactor = data->Read(Tables::VARIABLES, "HitpointsMultiplier", "Value").GetFloat(0);
    const float blast =
        data->Read(Tables::OFFENDERS, "Cruise", Tables::Offenders::Headers::IMPACT_RATIO).GetFloat(0) *
        0.017453292f;
    const float damage =
        data->Read(Tables::OFFENDERS, "Cruise", Tables::Offenders::Headers::COUNTRY_DAMAGE).GetFloat(0);
    ASSERT_GT(damage, 0.0f);

    const auto catalogue = SuperpowersInfo::FromAuthoredValues(
        nlohmann::json::parse(std::ifstream(assets / "Scenes" / "Bootstrap.json")),
        world->GraphIdsByIsoCode());
    ASSERT_FALSE(catalogue->AvailableSuperpowers().empty());
    std::vector<Quorvel::Countries::DamageSystem::DamagePointDistance> inBlast;
    for (const auto& superpower : catalogue->AvailableSuperpowers()) {
        const int capital = superpower->CapitalCountry();
        mesh->GetInRangeNonAlloc(globe->Tile(capital).WorldPosition(), blast, inBlast);
        const auto covered = std::count_if(inBlast.begin(), inBlast.end(),
                                           [&](const auto& p) { return p.Point.CountryId == capital; });
        float hitPoints =
            hitPointsFactor * capitalFactor * static_cast<float>(mesh->GetCountryPointCount(capital));
        int survived = 0;
        for (; survived < 3 && hitPoints - damage * static_cast<float>(covered) > 0.01f; ++survived) {
            hitPoints -= damage * static_cast<float>(covered);
        }
        EXPECT_EQ(survived, 3) << superpower->Name() << ": " << globe->Tile(capital).Name() << ", "
                               << mesh->GetCountryPointCount(capital) << " points, " << covered
                               << " under the blast";
    }
}

}  // namespace
