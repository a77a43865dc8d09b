/*
 * Checks how authored JSON becomes a superpower catalogue and how its entries behave afterwards.
 * FromAuthoredValues takes the JSON and a table from ISO code to graph id; an entry it can't
 * resolve is left out with a log message, so the tests read the catalogue and the captured log
 * together. Small handwritten inputs pin the rules, while the ShippedSuperpowerCatalogue tests run
 * the shipped JSON against the shipped globe and tables, so they can fail through a data change
 * alone. The final test covers display info, whose answer depends on progression data held
 * elsewhere.
 */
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
#include "Superpowers/SuperpowerDisplayInfo.h"
#include "Superpowers/SuperpowerReaderExtensions.h"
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
        // GetById gives null for an id the catalogue lacks. Throwing turns that into a test
        // failure naming the id instead of a null dereference.
        throw std::logic_error("no superpower " + std::to_string(id));
    }
    std::vector<int> ids;
    for (const auto& country : data->InitialCountries()) {
        ids.push_back(country.GraphId);
    }
    return ids;
}

// The countries are JSON values rather than strings, so that a test can also pass a bare number
// where an ISO code belongs.
nlohmann::json Entry(int id, const std::vector<nlohmann::json>& countries) {
    // Starting from an explicit array keeps an empty country list an empty array; a
    // default-constructed value would be null.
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

// Entries 0 and 1 resolve fully and are kept; the other three each break the country rule in a
// different way. One bad country drops its whole entry, not just that country, and the remaining
// entries still load.
TEST(SuperpowerCatalogue, CountriesAreNamedByIsoCodeAndResolvedToGraphIds) {
    const SuperpowersInfo::CountryGraphIds globe{{"FRA", 4}, {"DEU", 2}, {"ESP", 7}, {"ISR", 0}};
    Quorvel::Testing::CapturingLog log;
    // The log messages count positions in this list from 0, not ids: the entry with id 7 is
    // reported as entry 2, the one with id 8 as entry 3.
    const auto catalogue = SuperpowersInfo::FromAuthoredValues(
        {{"superpowers",
          {Entry(3, {"FRA", "DEU", "ESP"}), Entry(6, {"ISR"}), Entry(7, {"IRN", "IRQ"}),
           Entry(8, {"FRA", "XYZ"}), Entry(9, {4, 2})}}},
        globe);

    ASSERT_EQ(catalogue->AvailableSuperpowers().size(), 2u);
    // The order is that of the authored codes, FRA, DEU, ESP, and not that of the graph ids, which
    // would give 2, 4, 7. The capital depends on this, being the first in the list.
    EXPECT_THAT(InitialCountries(*catalogue, 3), ElementsAre(4, 2, 7));
    EXPECT_EQ(catalogue->GetById(3)->CapitalCountry(), 4);
    // Graph id 0 is a real country, so code that tests a capital must compare with -1, the value
    // for no capital, and not treat 0 as missing.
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
    // An entry that fails to resolve would vanish from the loops below and so pass unchecked. The
    // empty log and the equal sizes rule that out before the countries are looked at.
    const auto catalogue = SuperpowersInfo::FromAuthoredValues(authored, world->GraphIdsByIsoCode());
    EXPECT_THAT(log.Messages(), IsEmpty());
    ASSERT_EQ(catalogue->AvailableSuperpowers().size(), authored.at("superpowers").size());

    // Maps a country to the first superpower found starting with it. emplace leaves an existing
    // entry alone, so on a clash fresh is false and owner still names the earlier superpower for
    // the message.
    std::map<int, std::string> owners;
    for (const auto& superpower : catalogue->AvailableSuperpowers()) {
        const auto& name = superpower->Name();
        const auto countries = InitialCountries(*catalogue, superpower->SuperpowerId());
        for (const int country : countries) {
            // The range is asserted first because the id is used to look up a tile in the lines
            // that follow.
            ASSERT_GE(country, 0) << name;
            ASSERT_LT(country, static_cast<int>(globe->Tiles().size())) << name;
            const auto [owner, fresh] = owners.emplace(country, name);
            EXPECT_TRUE(fresh) << globe->Tile(country).Name() << " starts with both " << owner->second
                               << " and " << name;
        }
        // Every starting country is reached from the capital through the superpower's own countries.
        std::set<int> reached{countries.front()};
        // Repeats whole passes until one adds nothing, since the list need not be in order of
        // distance from the capital. With the list A, C, B and borders A-B and B-C, the first pass
        // adds only B, the second adds C and the third ends the loop. Each further pass needs a
        // new country, so the loop ends.
        for (bool grew = true; grew;) {
            grew = false;
            for (const int country : countries) {
                for (const int neighbour : globe->Graph().Adjacent(country)) {
                    // Only the superpower's own countries enter the set, so a path through a
                    // foreign country does not count as a connection.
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
    // The factor equals pi / 180, the conversion from degrees to radians, applied to the table
    // value before it is used as the blast's range.
    const float blast =
        data->Read(Tables::OFFENDERS, "Cruise", Tables::Offenders::Headers::IMPACT_RATIO).GetFloat(0) *
        0.017453292f;
    const float damage =
        data->Read(Tables::OFFENDERS, "Cruise", Tables::Offenders::Headers::COUNTRY_DAMAGE).GetFloat(0);
    // With no damage the loop below would count three survived hits for any capital with hit
    // points, and the test would prove nothing.
    ASSERT_GT(damage, 0.0f);

    const auto catalogue = SuperpowersInfo::FromAuthoredValues(
        nlohmann::json::parse(std::ifstream(assets / "Scenes" / "Bootstrap.json")),
        world->GraphIdsByIsoCode());
    ASSERT_FALSE(catalogue->AvailableSuperpowers().empty());
    // One vector serves all the capitals; the mesh query fills it through the reference.
    std::vector<Quorvel::Countries::DamageSystem::DamagePointDistance> inBlast;
    for (const auto& superpower : catalogue->AvailableSuperpowers()) {
        const int capital = superpower->CapitalCountry();
        mesh->GetInRangeNonAlloc(globe->Tile(capital).WorldPosition(), blast, inBlast);
        // A blast can reach over a border, so points of neighbouring countries are not counted
        // against the capital.
        const auto covered = std::count_if(inBlast.begin(), inBlast.end(),
                                           [&](const auto& p) { return p.Point.CountryId == capital; });
        float hitPoints =
            hitPointsFactor * capitalFactor * static_cast<float>(mesh->GetCountryPointCount(capital));
        int survived = 0;
        // Counts the hits that leave more than 0.01 hit points, up to three. From 100 hit points,
        // hits of 30 leave 70, 40 and 10, giving 3; hits of 40 leave 60 and 20, and the third
        // would leave -20, so the count stops at 2 and the check fails.
        for (; survived < 3 && hitPoints - damage * static_cast<float>(covered) > 0.01f; ++survived) {
            hitPoints -= damage * static_cast<float>(covered);
        }
        EXPECT_EQ(survived, 3) << superpower->Name() << ": " << globe->Tile(capital).Name() << ", "
                               << mesh->GetCountryPointCount(capital) << " points, " << covered
                               << " under the blast";
    }
}

TEST(SuperpowerData, AuthoringKeepsTheCapitalFirstAndOneLevelPerPath) {
    using Quorvel::Research::ResearchType;
    SuperpowerData data(4);
    // The fields are graph id, then Cruise, IRBM and ICBM counts. Each country has a different
    // rocket, so a moved entry can be told from one where only the id changed place.
    data.AddCountry({10, 1, 0, 0});
    data.AddCountry({11, 0, 1, 0});
    data.AddCountry({12, 0, 0, 1});
    const auto graphIds = [&] {
        std::vector<int> ids;
        for (const auto& c : data.InitialCountries()) {
            ids.push_back(c.GraphId);
        }
        return ids;
    };

    // The chosen country moves to the front and the others keep their order. Swapping the first
    // and last entries would give 12, 11, 10 instead.
    data.SetCapitalCountry(12);
    EXPECT_THAT(graphIds(), ElementsAre(12, 10, 11));
    EXPECT_EQ(data.CapitalCountry(), 12);
    EXPECT_EQ(data.InitialCountries().front().ICBM, 1) << "the entry moves whole";
    data.SetCapitalCountry(99);
    EXPECT_THAT(graphIds(), ElementsAre(12, 10, 11)) << "an id that is no starting country changes nothing";
    data.RemoveCountry({10, 1, 0, 0});
    EXPECT_THAT(graphIds(), ElementsAre(12, 11));

    EXPECT_EQ(data.GetInitialResearchLevel(ResearchType::Recon), 0) << "no entry for the path";
    data.SetInitialResearchLevel(ResearchType::Recon, 2);
    data.SetInitialResearchLevel(ResearchType::Missile, 1);
    // Sets a path that already has a level, with another path set in between. The value must be
    // replaced: a second entry appended for Recon would leave a first-match lookup returning 2.
    data.SetInitialResearchLevel(ResearchType::Recon, 3);
    EXPECT_EQ(data.GetInitialResearchLevel(ResearchType::Recon), 3);
    EXPECT_EQ(data.GetInitialResearchLevel(ResearchType::Missile), 1);

    // -1 can't be mistaken for a country, as graph ids start at 0.
    EXPECT_EQ(SuperpowerData(5).CapitalCountry(), -1) << "no starting country, no capital";
}

// Two entries share a name under ids 3 and 8, which shows that a lookup by name takes the first in
// catalogue order and that removing it uncovers the second.
TEST(SuperpowerCatalogue, LookupsByIdAndByExactName) {
    const auto entry = [](int id, const std::string& name) {
        auto data = std::make_shared<SuperpowerData>(id);
        data->SetName(name);
        return data;
    };
    SuperpowersInfo catalogue(
        {entry(3, "Russia"), entry(5, "China"), entry(8, "Russia")},
        {Quorvel::Research::ResearchType::Missile, Quorvel::Research::ResearchType::Nation});
    using Quorvel::Superpowers::SuperpowerReaderExtensions;
    EXPECT_EQ(catalogue.GetById(5)->Name(), "China");
    // A failed lookup has two forms: null where a superpower is returned, -1 where an id is.
    // Callers have to test for the one that fits.
    EXPECT_EQ(catalogue.GetById(4), nullptr);
    EXPECT_EQ(SuperpowerReaderExtensions::GetByName(catalogue, "Russia")->SuperpowerId(), 3)
        << "the first of equals";
    EXPECT_EQ(SuperpowerReaderExtensions::GetByName(catalogue, "china"), nullptr) << "names compare exactly";
    EXPECT_EQ(SuperpowerReaderExtensions::GetSuperpowerId(catalogue, "China"), 5);
    EXPECT_EQ(SuperpowerReaderExtensions::GetSuperpowerId(catalogue, "Atlantis"), -1);
    EXPECT_THAT(catalogue.ResearchPaths(), ElementsAre(Quorvel::Research::ResearchType::Missile,
                                                       Quorvel::Research::ResearchType::Nation));

    // Holding the pointer keeps the entry alive after its removal, so that the very same object
    // can be added back.
    const auto first = catalogue.GetById(3);
    catalogue.RemoveSuperpower(first);
    EXPECT_EQ(SuperpowerReaderExtensions::GetSuperpowerId(catalogue, "Russia"), 8);
    catalogue.AddSuperpower(first);
    // Adding appends, so the order is now 5, 8, 3. The entry does not get its old first place
    // back, and a search by the shared name would now meet 8 before 3.
    EXPECT_EQ(catalogue.AvailableSuperpowers().back(), first);
}

// An unknown research name is treated differently by place: in the list of paths only that name is
// dropped, while in a superpower's initial research it costs the whole entry.
TEST(SuperpowerCatalogue, AuthoredRocketsResearchLevelsAndPaths) {
    const SuperpowersInfo::CountryGraphIds globe{{"FRA", 4}, {"DEU", 2}};
    Quorvel::Testing::CapturingLog log;
    const auto catalogue = SuperpowersInfo::FromAuthoredValues(
        nlohmann::json::parse(R"({"researchPaths": ["Missile", "Recon", "Magic"],
            "superpowers": [{"name": "WesternEurope", "id": 3, "difficulty": "Difficulty_Easy",
                "color": [1, 0, 0, 1], "nightColor": [0.5, 0, 0, 1],
                "initialCountries": [{"country": "FRA", "cruise": 3, "icbm": 1}, {"country": "DEU"}],
                "initialResearch": [{"research": "Recon", "level": 2}]},
              {"name": "Broken", "id": 4, "color": [1, 0, 0, 1], "nightColor": [0.5, 0, 0, 1],
                "initialCountries": [{"country": "DEU"}], "initialResearch": [{"research": "Magic", "level": 2}]}]})"),
        globe);

    using Quorvel::Research::ResearchType;
    EXPECT_THAT(catalogue->ResearchPaths(), ElementsAre(ResearchType::Missile, ResearchType::Recon));
    ASSERT_EQ(catalogue->AvailableSuperpowers().size(), 1u);
    const auto& power = *catalogue->GetById(3);
    EXPECT_EQ(power.Difficulty(), "Difficulty_Easy");
    ASSERT_EQ(power.InitialCountries().size(), 2u);
    // The JSON gives cruise 3 and icbm 1 and leaves out irbm, which reads as 0. The second country
    // names no rockets and gets 0 for all three.
    EXPECT_EQ(power.InitialCountries()[0], (Quorvel::Superpowers::SuperpowerNationData{4, 3, 0, 1}));
    EXPECT_EQ(power.InitialCountries()[1], (Quorvel::Superpowers::SuperpowerNationData{2, 0, 0, 0}));
    EXPECT_EQ(power.GetInitialResearchLevel(ResearchType::Recon), 2);
    EXPECT_EQ(power.GetInitialResearchLevel(ResearchType::Missile), 0);
    EXPECT_THAT(log.Messages(),
                ElementsAre("Research path 2 left out: there is no research path \"Magic\"",
                            "Superpower catalogue entry 1 left out: there is no research path \"Magic\""));
}

// The progression container of a test, in memory.
class MemoryProgression final : public Quorvel::Superpowers::SuperpowerDisplayInfo::Progression {
public:
    // No handler is kept, so a write notifies nobody. A display info that waited for an update
    // instead of reading the data would keep its old answer in the test below.
    std::uint64_t AddDataUpdated(UpdatedHandler) override { return 0; }
    void RemoveDataUpdated(std::uint64_t) override {}
    // Returns a copy; a change to it has no effect until it is handed to Write.
    Quorvel::Game::PersistentData::PersistentProgressionData Read() const override { return data; }
    void Write(const Quorvel::Game::PersistentData::PersistentProgressionData& d) override { data = d; }
    void WriteImmediate(const Quorvel::Game::PersistentData::PersistentProgressionData& d) override {
        data = d;
    }
    void Clear() override { data = {}; }
    Quorvel::Game::PersistentData::PersistentProgressionData data;
};

// The two infos differ in the flag before the progression pointer. With it set, the answer hangs
// on a recorded mail sign-up; without it, the superpower is playable even though the progression
// is null.
TEST(SuperpowerDisplayInfo, PlayableReadsTheProgressionWhenAsked) {
    auto progression = std::make_shared<MemoryProgression>();
    Quorvel::Superpowers::SuperpowerDisplayInfo mail{7,  "Australia",       {1, 0}, true,
                                                     {}, "Difficulty_Hard", true,   progression};
    Quorvel::Superpowers::SuperpowerDisplayInfo open{8,  "China",           {1, 1}, true,
                                                     {}, "Difficulty_Easy", false,  nullptr};
    EXPECT_FALSE(mail.Playable());
    EXPECT_TRUE(open.Playable());

    auto signedUp = progression->Read();
    signedUp.MailSubmitted = true;
    progression->Write(signedUp);
    EXPECT_TRUE(mail.Playable()) << "the same display info, without rebuilding it";

    mail.ProgressionData = nullptr;
    EXPECT_FALSE(mail.Playable()) << "no progression to ask: no sign-up recorded";
}

}  // namespace
