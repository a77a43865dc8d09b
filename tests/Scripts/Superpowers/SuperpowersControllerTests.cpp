/*
 * Tests the controller that brings superpowers into a match and takes them out. ControllerMatch
 * extends the shared match world with research tables, a recording announcer and factories for the
 * two pact commands, and writes each model's arrival in storage to a trace, so tests can check the
 * order of creation as well as the result. From there a superpower can fall in two ways: losing
 * its last nation ends it with an announcement, while ending it directly frees its countries in
 * silence. A continued match must reach the same state from a save without announcing old defeats
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CapturingLog.h"
#include "Data/DataRepositoryInstaller.h"
#include "Globe/WorldAssetFormat.h"
#include "MatchWorld.h"
#include "Research/ISuperpowerResearch.h"
#include "Research/ResearchInstaller.h"
#include "ShippedDataSet.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/SuperpowersController.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestAssets.h"
#include "UiSystem/SuperpowerAnnouncementType.h"
#include "mvrp/Command/Command.h"

namespace {

using namespace Quorvel;
using Countries::CountryState;
using Rockets::WeaponType;
using Superpowers::ISuperpower;
using Superpowers::SuperpowerData;
using ::testing::ElementsAre;
using Testing::MatchWorld;
using UiSystem::SuperpowerAnnouncementData;

// Keeps the ids in the order they were posted, duplicates included, so a superpower announced
// twice shows up twice.
class CapturingAnnouncer final : public UiSystem::IAnnouncer<SuperpowerAnnouncementData> {
public:
    void Post(const SuperpowerAnnouncementData& data) override { posted.push_back(data.SuperpowerId); }
    std::vector<int> posted;
};

// Does nothing when run; it stores the id the factory was given, so that a test can tell which
// superpower the command was made for.
class NegotiateCommand final : public Quor::MVRP::Command::CommandOf<int> {
public:
    explicit NegotiateCommand(int ownId) : OwnId(ownId) {}
    const int OwnId;

protected:
    void ExecuteImpl() override {}
};

class LeavePactCommand final : public Quor::MVRP::Command::Command {
public:
    explicit LeavePactCommand(std::shared_ptr<ISuperpower> power) : Power(std::move(power)) {}
    // Weak, because the superpower holds this command: a shared pointer back would form a cycle
    // and neither would be freed.
    const std::weak_ptr<ISuperpower> Power;

protected:
    void ExecuteImpl() override {}
};

// The shipped tree, effects and starting values, with a research of 10 s.
std::shared_ptr<Quor::DataManagement::DataRepository> ResearchTables() {
    // Adds one row to the shared globals, which must end with a line break for the new row to
    // stand alone.
    return Testing::ShippedResearchTables(Testing::WorldGlobals() + "ResearchDuration,10\n");
}

// A match with research whose superpowers are announced to `announcer` and get pact commands;
// every kind's entry into its storage is written to `trace`.
struct ControllerMatch : MatchWorld {
    // The announcer is a parameter because the base class is constructed before the member of that
    // name exists. The binding lambda takes its own copy of the pointer, and only then is the
    // parameter moved into the member.
    explicit ControllerMatch(bool newMatch = true,
                             std::shared_ptr<CapturingAnnouncer> a = std::make_shared<CapturingAnnouncer>())
        : MatchWorld(Testing::OctantGlobe(), Testing::TestStaticData(), newMatch, Testing::TestRockets(), 0,
                     [a](Quor::DI::Container& c) {
                         // The repository is bound under its own type and as the reader interface,
                         // both giving the same instance.
                         c.Bind<Quor::DataManagement::DataRepository>()
                             .FromInstance(ResearchTables())
                             .As<Quor::DataManagement::IDataRepositoryReader>();
                         auto announcers = std::make_shared<UiSystem::SuperpowerAnnouncers>();
                         // Only the Destruction type gets an announcer, so the posted list holds
                         // defeats and no other kind of announcement.
                         announcers->Set(UiSystem::SuperpowerAnnouncementType::Destruction, a);
                         c.Bind<UiSystem::SuperpowerAnnouncers>().FromInstance(announcers);
                         // The factories are told apart by the interface and argument type they
                         // are bound for: an id makes a negotiate command, a superpower makes a
                         // leave-pact command.
                         c.BindFactory<Quor::MVRP::Command::ICommandOf<int>, int>(
                             [](Quor::DI::Container&, int ownId) {
                                 return std::make_shared<NegotiateCommand>(ownId);
                             });
                         c.BindFactory<Quor::MVRP::Command::ICommand, std::shared_ptr<ISuperpower>>(
                             [](Quor::DI::Container&, std::shared_ptr<ISuperpower> power) {
                                 return std::make_shared<LeavePactCommand>(std::move(power));
                             });
                     },
                     {}),
          announcer(std::move(a)) {
        // Static data is null when a loaded id has no catalogue entry, so the trace shows -1
        // instead of failing. The watches start here, after the base has built the scene and
        // before a test adds or loads anything.
        Watch<ISuperpower>("superpower", [](const ISuperpower& p) {
            return p.StaticData() ? p.StaticData()->SuperpowerId() : -1;
        });
        Watch<Research::ISuperpowerResearch>(
            "research", [](const Research::ISuperpowerResearch& r) { return r.SuperpowerId(); });
        Watch<Nations::INation>("nation", [](const Nations::INation& n) { return n.GraphId(); });
        Watch<Superpowers::Abilities::ISuperpowerAbilities>(
            "abilities",
            [](const Superpowers::Abilities::ISuperpowerAbilities& a) { return a.SuperpowerId(); });
    }

    // Subscribes to one storage and records each added model as its kind and key, such as "nation
    // 0". The handler captures this, so the match must not be copied or moved.
    template <class T, class Key>
    void Watch(const std::string& kind, Key key) {
        watches.push_back(scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<T>>()->Added().Subscribe(
            [this, kind, key](const std::shared_ptr<T>& model) {
                trace.push_back(kind + " " + std::to_string(key(*model)));
            }));
    }

    // The countries keep the order given, which makes the first one the capital.
    static std::shared_ptr<SuperpowerData> Data(
        int id, const std::vector<Superpowers::SuperpowerNationData>& countries) {
        auto data = std::make_shared<SuperpowerData>(id);
        data->SetName("Power" + std::to_string(id));
        for (const auto& country : countries) {
            data->AddCountry(country);
        }
        return data;
    }

    std::shared_ptr<CapturingAnnouncer> announcer;
    std::vector<std::string> trace;
    // Holds the subscriptions for the life of the match. As the last member it is destroyed first,
    // while the trace that the handlers write to still exists.
    std::vector<Quor::Reactive::Subscription> watches;
};

// The first country needs 2 + 1 + 1 = 4 places, just what a capital has. The last needs the same 4
// with room for 3, and the middle one carries a negative count.
TEST(SuperpowersController, AddSuperpowerClaimsTheAuthoredCountriesInOrderWithTheirRockets) {
    ControllerMatch world;
    // A capital of capacity 4 and two nations of capacity 3; the last holds too many rockets.
    auto data = ControllerMatch::Data(1, {{0, 2, 1, 1}, {1, -5, 2, 0}, {2, 2, 1, 1}});
    Testing::CapturingLog log;
    auto power = world.superpowers->AddSuperpower(data, {WeaponType::Trident, WeaponType::Tsar});

    // The superpower enters its storage first, then its research, then the nations in authored
    // order, and the abilities last. Code reacting to a nation's arrival can therefore expect the
    // superpower and its research to be there.
    EXPECT_THAT(world.trace,
                ElementsAre("superpower 1", "research 1", "nation 0", "nation 1", "nation 2", "abilities 1"));
    auto nations = world.NationsOf(*power);
    ASSERT_EQ(nations.size(), 3u);
    EXPECT_EQ(power->Capital(), nations[0]);
    EXPECT_TRUE(nations[0]->IsCapital());
    EXPECT_EQ(nations[1]->GraphId(), 1);
    EXPECT_EQ(nations[2]->GraphId(), 2);
    // The first number serves as graph id and as index into nations, which works because the
    // countries 0, 1 and 2 were authored in that order.
    for (const auto& [nation, cruise, irbm, icbm] :
         std::vector<std::tuple<int, int, int, int>>{{0, 2, 1, 1}, {1, 0, 2, 0}, {2, 2, 1, 1}}) {
        SCOPED_TRACE(nation);
        const auto& silos = *nations[static_cast<std::size_t>(nation)]->Silos();
        EXPECT_EQ(silos.GetRockets(WeaponType::Cruise).Ready(), cruise) << "a negative count stops at 0";
        EXPECT_EQ(silos.GetRockets(WeaponType::IRBM).Ready(), irbm);
        EXPECT_EQ(silos.GetRockets(WeaponType::ICBM).Ready(), icbm);
    }
    // Exceeding the capacity is reported but not corrected: country 2 keeps all 4 rockets. The
    // capital, exactly full, and the negative count cause no message.
    EXPECT_THAT(log.Messages(),
                ElementsAre("Nation initially has more rockets than it's capacity! Country ID: 2"));
    ASSERT_NE(power->Abilities(), nullptr);
    EXPECT_EQ(power->Abilities()->SuperpowerId(), 1);
    EXPECT_EQ(power->Superweapons(), (std::vector<WeaponType>{WeaponType::Trident, WeaponType::Tsar}));
    ASSERT_NE(power->NegotiateCommand(), nullptr);
    // The cast relies on the factory bound in ControllerMatch, which makes this very type.
    EXPECT_EQ(std::static_pointer_cast<NegotiateCommand>(power->NegotiateCommand())->OwnId, 1);
    ASSERT_NE(power->LeavePactCommand(), nullptr);
    EXPECT_EQ(std::static_pointer_cast<LeavePactCommand>(power->LeavePactCommand())->Power.lock(), power);

    // The blackboard's capacity and levels reach the model at once.
    EXPECT_EQ(power->SiloCapacity(), 3);
    power->Effects().Set<std::int32_t>("SiloCapacity", 5);
    power->Effects().Set<std::int32_t>("ICBM", 2);
    EXPECT_EQ(power->SiloCapacity(), 5);
    EXPECT_EQ(power->ICBMLevel(), 2);
    // A nation's own capacity follows the superpower's, not just the value on the model.
    EXPECT_EQ(nations[1]->SiloCapacity(), 5);
}

// The capital is destroyed second, so the first loss shows that a superpower with a nation left
// stays alive and unannounced.
TEST(SuperpowersController, TheLastNationLostAnnouncesOnceAndTheSuperpowerFalls) {
    ControllerMatch world;
    auto power = world.AddSuperpower(3, {0, 1});
    world.AddSuperpower(4, {7});
    auto nations = world.NationsOf(*power);

    world.countries->DealDamage(1, 1e6f);
    EXPECT_TRUE(nations[1]->IsDisposing());
    EXPECT_TRUE(world.announcer->posted.empty());
    EXPECT_TRUE(power->IsAlive());

    // The capital was the last nation. Its loss must produce one announcement, not one for the
    // nation and another for the superpower.
    world.countries->DealDamage(0, 1e6f);
    EXPECT_THAT(world.announcer->posted, ElementsAre(3));
    EXPECT_FALSE(power->IsAlive());
    EXPECT_EQ(power->Capital(), nullptr);
    EXPECT_EQ(power->Nations().Count(), 0u);
}

// Here the superpower is ended first and its nations follow, the reverse of losing them one by
// one. Emptying the collection must not be taken for a defeat in battle, or it would be announced.
TEST(SuperpowersController, ASuperpowerTakenOutFreesEveryCountryWithoutAnAnnouncement) {
    ControllerMatch world;
    auto power = world.AddSuperpower(3, {0, 1, 3});
    // Taken before the superpower ends, since its own collection is empty afterwards.
    auto nations = world.NationsOf(*power);

    power->SetIsAlive(false);
    EXPECT_EQ(power->Nations().Count(), 0u);
    for (const auto& nation : nations) {
        EXPECT_TRUE(nation->IsDisposing());
        // The countries return to Free and are not Destroyed, so they stay usable.
        EXPECT_EQ(nation->Country()->State(), CountryState::Free) << nation->GraphId();
    }
    EXPECT_TRUE(world.nationStorage->Entities().empty());
    EXPECT_TRUE(world.announcer->posted.empty());
}

// Having no nations is not a defeat in itself; the loss of one is what triggers the check.
// Otherwise a superpower created without countries would fall at once.
TEST(SuperpowersController, WithoutStartingCountriesASuperpowerFallsOnlyOnceItHadANation) {
    ControllerMatch world;
    auto power = world.superpowers->AddSuperpower(ControllerMatch::Data(5, {}), {});
    EXPECT_EQ(power->Capital(), nullptr);
    EXPECT_EQ(power->Nations().Count(), 0u);
    EXPECT_TRUE(power->IsAlive());

    // Claims country 6 for superpower 5 and adds it by hand. Disposing it takes it out of the
    // collection, which leaves that empty again, this time through a loss.
    auto nation = world.nations->ClaimNation(5, 6);
    power->Nations().Add(nation);
    nation->Dispose();
    EXPECT_THAT(world.announcer->posted, ElementsAre(5));
    EXPECT_FALSE(power->IsAlive());
}

TEST(SuperpowersController, SuperpowersOfAContinuedMatchAreKeptConsistent) {
    std::string saved;
    {
        ControllerMatch world;
        world.AddSuperpower(1, {0, 1});
        auto fallen = world.AddSuperpower(2, {7});
        world.countries->DealDamage(7, 1e6f);
        ASSERT_FALSE(fallen->IsAlive());
        saved = world.Save();
    }
    ControllerMatch world(false);
    // Both entries are added, the fallen superpower's too, because its model is in the save and is
    // loaded with the rest.
    world.Entry(1, {0, 1});
    world.Entry(2, {7});
    world.Load(saved);
    EXPECT_TRUE(world.announcer->posted.empty()) << "the fallen superpower is found fallen again, silently";
    // Loading fills one storage after another, so the abilities come before the research and the
    // nations, unlike when a superpower is added live. Nation 7 is absent, having fallen before
    // the save.
    EXPECT_THAT(world.trace, ElementsAre("superpower 1", "superpower 2", "abilities 1", "abilities 2",
                                         "research 1", "research 2", "nation 0", "nation 1"))
        << "the research models come back from the save; none is made anew";

    const auto& powers =
        world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>>()->Entities();
    ASSERT_EQ(powers.size(), 2u);
    const auto& power = powers[0];
    // The commands are in place after loading, on the fallen superpower as well as on the living
    // one.
    EXPECT_NE(power->NegotiateCommand(), nullptr);
    EXPECT_NE(powers[1]->LeavePactCommand(), nullptr);
    power->Effects().Set<std::int32_t>("SiloCapacity", 4);
    EXPECT_EQ(power->SiloCapacity(), 4);
    // Destroys both remaining nations to show that the loaded superpower is watched like a new
    // one. The list holds only 1, so 2 has still not been announced.
    world.countries->DealDamage(0, 1e6f);
    world.countries->DealDamage(1, 1e6f);
    EXPECT_THAT(world.announcer->posted, ElementsAre(1));
    EXPECT_FALSE(power->IsAlive());
}

// The shipped catalogue on the shipped globe: every superpower holds its authored countries
// and rockets, and no starting arsenal exceeds its silos.
TEST(ShippedSuperpowerCatalogue, EverySuperpowerJoinsAMatchWithItsCountriesAndRockets) {
    const auto world = Globe::WorldAssetFormat::Load(Testing::AssetsFolder() / "Globe" / "world.qvw");
    ASSERT_TRUE(world.has_value());
    std::ifstream authored(Testing::AssetsFolder() / "Scenes" / "Bootstrap.json");
    const auto catalogue = Superpowers::SuperpowersInfo::FromAuthoredValues(nlohmann::json::parse(authored),
                                                                            world->GraphIdsByIsoCode());
    // The count and the path order are tied to the shipped JSON, so adding a superpower there
    // means changing this number.
    ASSERT_EQ(catalogue->AvailableSuperpowers().size(), 12u);
    EXPECT_THAT(catalogue->ResearchPaths(),
                ElementsAre(Research::ResearchType::Missile, Research::ResearchType::Nation,
                            Research::ResearchType::Recon, Research::ResearchType::Efficiency));

    MatchWorld match(*world, std::make_shared<Data::StaticData>(*Testing::ShippedDataSet()));
    // Created after the catalogue and the match, so it records only what is logged while the
    // superpowers join.
    Testing::CapturingLog log;
    // The superpowers all join the same match, so each one claims its countries on a globe the
    // earlier ones already occupy.
    for (const auto& data : catalogue->AvailableSuperpowers()) {
        SCOPED_TRACE(data->Name());
        EXPECT_FALSE(data->Difficulty().empty());
        auto power = match.superpowers->AddSuperpower(data, {WeaponType::Tsar, WeaponType::Trident});
        const auto nations = match.NationsOf(*power);
        // Asserted, because the loop below uses one index for both lists.
        ASSERT_EQ(nations.size(), data->InitialCountries().size());
        EXPECT_EQ(power->Capital(), nations[0]);
        for (std::size_t i = 0; i < nations.size(); ++i) {
            const auto& authoredCountry = data->InitialCountries()[i];
            EXPECT_EQ(nations[i]->GraphId(), authoredCountry.GraphId);
            EXPECT_EQ(nations[i]->Silos()->GetRockets(WeaponType::Cruise).Ready(), authoredCountry.Cruise);
        }
    }
    // An arsenal too large for its silos is logged when the superpower joins, so an empty log
    // shows that each one fits.
    EXPECT_THAT(log.Messages(), ::testing::IsEmpty());
}

}  // namespace
