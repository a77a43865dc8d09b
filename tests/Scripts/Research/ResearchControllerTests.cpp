/*
 * Runs research inside a test match, from starting a job to its effect on the superpower, its
 * announcement and its save. Recording doubles stand in for the selection, the announcers, the
 * adverts and the ads context, and ResearchMatch binds them into a MatchWorld over the shipped
 * tables. A test joins superpowers, starts research through the controller or the command,
 * advances time with Run and reads back flags, effects and action states. Nations of one
 * superpower that start the same research share one job and one action, and the action's speed
 * shows who is working on it. StartResearch returns that action, and tests calling it directly set
 * it as the nation's activity where that matters.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Data/DataRepositoryInstaller.h"
#include "Game/Session/GameSessionDescription.h"
#include "MatchWorld.h"
#include "Research/IResearchSelection.h"
#include "Research/ResearchCommand.h"
#include "Research/ResearchController.h"
#include "Research/ResearchInstaller.h"
#include "Research/ResearchKinds.h"
#include "ShippedDataSet.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "Superpowers/SuperpowersInfo.h"
#include "UiSystem/IAnnouncer.h"

namespace {

using namespace Quorvel;
using GameActions::GameActionState;
using GameActions::GameActionType;
using Research::IResearchJob;
using Research::ResearchAnnouncementData;
using Research::ResearchController;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The shipped tree, effects and starting values, with a research of 10 s.
std::shared_ptr<Quor::DataManagement::DataRepository> ResearchTables() {
    // The row is added to the world's own globals. The run times in the tests are worked out from
    // these 10 s divided by the speed of the job.
    return Testing::ShippedResearchTables(Testing::WorldGlobals() + "ResearchDuration,10\n");
}

// The test fills `selected` before asking the command, and the names of started researches are
// kept in call order.
struct Selection final : Research::IResearchSelection {
    std::vector<std::shared_ptr<Nations::INation>> SelectedNations() const override { return selected; }
    void OnResearchStarted(const std::string& research) override { started.push_back(research); }
    std::vector<std::shared_ptr<Nations::INation>> selected;
    std::vector<std::string> started;
};

// Keeps a copy of each posted announcement, so a test can check how many there were as well as
// what they said. One template serves both the ordinary and the superweapon announcements.
template <class T>
struct Announcements final : UiSystem::IAnnouncer<T> {
    void Post(const T& data) override { posted.push_back(data); }
    std::vector<T> posted;
};

// An advert that is watched to its end inside Execute, so its outcome can be checked on the next
// line without running the world.
struct InstantAd final : Quor::MVRP::Command::Command {
    explicit InstantAd(Ads::AdsCallbacks c) : callbacks(std::move(c)) {}
    // The test clears `ready` to play an advert that is not available. The using declaration below
    // keeps the base's further overloads of CanExecute visible, which this override would
    // otherwise hide.
    bool CanExecute() override { return ready; }
    using Quor::MVRP::Command::Command::CanExecute;
    void ExecuteImpl() override {
        // The reward comes between start and finish, as in an advert watched to the end; the
        // advert test expects one pause followed by one unpause from this sequence.
        callbacks.AdsStart();
        callbacks.AdsReward();
        callbacks.AdsFinish(Ads::AdsFinishStatus::Ok);
    }
    Ads::AdsCallbacks callbacks;
    bool ready = true;
};

// Hands out InstantAds and records the event each was asked for.
struct Adverts final : Ads::IAdsCommandFactory {
    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Analytics::AnalyticsEventID eventID,
                                                          Ads::AdsCallbacks callbacks) override {
        events.push_back(eventID);
        // Only the latest advert is kept, so `ad` belongs to the command under test only as long
        // as no other advert has been created since.
        ad = std::make_shared<InstantAd>(std::move(callbacks));
        return ad;
    }
    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Ads::AdsCallbacks callbacks) override {
        // Adverts asked for without an event are recorded too, under AdsContinueGame, so `events`
        // can hold entries that have nothing to do with research.
        return Create(Analytics::AnalyticsEventID::AdsContinueGame, std::move(callbacks));
    }
    std::vector<Analytics::AnalyticsEventID> events;
    std::shared_ptr<InstantAd> ad;
};

// Supplies the conditions the research advert depends on. Pause and unpause go into one list, so
// that their order can be checked and not just their number.
struct AdsContext final : Research::IResearchAdsContext {
    bool HasLocalPlayer() const override { return hasLocalPlayer; }
    std::string FocusedResearch() const override { return focused; }
    void PauseGameplay() override { calls.push_back("pause"); }
    void UnpauseGameplay() override { calls.push_back("unpause"); }
    bool hasLocalPlayer = true;
    std::string focused;
    std::vector<std::string> calls;
};

constexpr int Local = 1;
constexpr int Rival = 2;

// The match's side of research, made before the match that binds it.
struct ResearchDoubles {
    // Null unless the test passes a catalogue; ResearchMatch then leaves ISuperpowersReader
    // unbound in its own callback.
    std::shared_ptr<Superpowers::SuperpowersInfo> researchCatalogue;
    std::shared_ptr<Announcements<Research::SuperweaponResearchAnnouncementData>> superweaponAnnounced =
        std::make_shared<Announcements<Research::SuperweaponResearchAnnouncementData>>();
    std::shared_ptr<Selection> selection = std::make_shared<Selection>();
    std::shared_ptr<Announcements<ResearchAnnouncementData>> announced =
        std::make_shared<Announcements<ResearchAnnouncementData>>();
    std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
    std::shared_ptr<AdsContext> adsContext = std::make_shared<AdsContext>();
};

// Bases are constructed in the order listed, so the doubles exist before MatchWorld's constructor
// receives the callback that reads them through `this`. With the bases swapped, a callback run
// during that construction would read shared pointers that do not exist yet.
struct ResearchMatch : ResearchDoubles, Testing::MatchWorld {
    // `newMatch` false: a world that is to continue a saved match.
    // `catalogue`, when given, is the one the research reads the starting levels from.
    explicit ResearchMatch(bool newMatch = true,
                           std::shared_ptr<Superpowers::SuperpowersInfo> catalogue = nullptr)
        : ResearchDoubles{std::move(catalogue)},
          MatchWorld(
              Testing::OctantGlobe(), Testing::TestStaticData(), newMatch, Testing::TestRockets(), Local,
              [](Quor::DI::Container& c) {
                  c.Bind<Quor::DataManagement::DataRepository>()
                      .FromInstance(ResearchTables())
                      .As<Quor::DataManagement::IDataRepositoryReader>();
              },
              [this](Quor::DI::Container& c) {
                  // Each double is bound as an instance the fixture also holds, so what the match
                  // sends to the interface shows up in the object the test reads.
                  c.Bind<Selection>().FromInstance(selection).As<Research::IResearchSelection>();
                  c.Bind<Announcements<ResearchAnnouncementData>>()
                      .FromInstance(announced)
                      .As<UiSystem::IAnnouncer<ResearchAnnouncementData>>();
                  c.Bind<Adverts>().FromInstance(adverts).As<Ads::IAdsCommandFactory>();
                  c.Bind<AdsContext>().FromInstance(adsContext).As<Research::IResearchAdsContext>();
                  c.Bind<Announcements<Research::SuperweaponResearchAnnouncementData>>()
                      .FromInstance(superweaponAnnounced)
                      .As<UiSystem::IAnnouncer<Research::SuperweaponResearchAnnouncementData>>();
                  if (researchCatalogue) {
                      c.Bind<Superpowers::SuperpowersInfo>()
                          .FromInstance(researchCatalogue)
                          .As<Superpowers::ISuperpowersReader>();
                  }
              }) {}

    // A superpower with its starting blackboard and research, its capital and further nations.
    std::vector<std::shared_ptr<Nations::INation>> Join(int id, int capital, const std::vector<int>& others) {
        // The capital goes in first, and tests count on finding it at index 0 of the result: the
        // superweapon test disposes nations[0] to leave the superpower without a capital.
        std::vector<int> countries{capital};
        countries.insert(countries.end(), others.begin(), others.end());
        auto power = AddSuperpower(id, countries);
        // Filled in the order of joining, so powers[0] is the first superpower joined, whatever
        // its id.
        powers.push_back(power);
        return NationsOf(*power);
    }

    // Looks in the scene's storage rather than in `powers`, so it also works in a match continued
    // from a save, where Join is not called and `powers` stays empty.
    std::shared_ptr<Superpowers::ISuperpower> Power(int id) {
        return Superpowers::SuperpowerExtensions::Find(
            *scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>(), id);
    }

    std::shared_ptr<ResearchController> Controller() { return scene->Resolve<ResearchController>(); }
    // `nations` start `research` together, as the research command starts it; its action.
    std::shared_ptr<GameActions::IGameAction> StartTogether(
        const std::vector<std::shared_ptr<Nations::INation>>& nations, const std::string& research) {
        std::shared_ptr<GameActions::IGameAction> action;
        for (const auto& nation : nations) {
            // The nations of one superpower get the same action back, so returning the last one
            // stands for all of them. With no nations the result is null.
            action = Controller()->StartResearch(nation, research);
            nation->SetActivity(action);
        }
        return action;
    }
    // This is the storage's own list, not a copy. Tests run the world on before they expect an
    // ended job to be gone from it.
    const Quor::MVRP::Storage::IEntitiesStorage<IResearchJob>::EntityList& Jobs() {
        return scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<IResearchJob>>()->Entities();
    }
    // Call it only for a superpower that has a research and for an id in its tree, since
    // GetResearch yields null for an id it does not know.
    bool Researched(int superpower, const std::string& research) {
        return Controller()->ResearchOf(superpower)->Subjects().GetResearch(research)->IsResearched().Value();
    }

    std::vector<std::shared_ptr<Superpowers::ISuperpower>> powers;
};

// 09_TN_5 raises the silo capacity to 4 and needs nothing before it.
TEST(ResearchControllerTest, NationsJoinOneJobAndItsLastNationLeavingCancelsIt) {
    // nations[3] never takes part, so the superpower still holds a nation at the end, and the
    // cancelling comes from the job losing its last researcher.
    ResearchMatch world;
    auto nations = world.Join(Local, 0, {1, 2, 3});
    auto command = world.scene->Resolve<Quor::DI::IFactory<Research::ResearchCommand>>()->Create();

    world.selection->selected = {nations[0], nations[1]};
    ASSERT_TRUE(command->CanExecute("09_TN_5"));
    command->Execute("09_TN_5");
    ASSERT_EQ(world.Jobs().size(), 1u);
    const auto action = world.Jobs().front()->Action();
    // The multiplier counts the nations on the job: 2 here, 3 once the third joins, then 2 and 1
    // as they are lost.
    EXPECT_EQ(action->SpeedMultiplier(), 2.0f);
    EXPECT_EQ(nations[0]->Activity(), action);
    EXPECT_EQ(nations[1]->Activity(), action);
    // The selection hears of the research once for the whole group, not once per nation.
    EXPECT_THAT(world.selection->started, ElementsAre("09_TN_5"));

    // Starting a research that is already running joins it: the same action comes back and no
    // second job appears.
    EXPECT_EQ(world.Controller()->StartResearch(nations[2], "09_TN_5"), action);
    nations[2]->SetActivity(action);
    EXPECT_EQ(action->SpeedMultiplier(), 3.0f);
    EXPECT_EQ(world.Jobs().size(), 1u);

    nations[1]->Dispose();
    EXPECT_EQ(action->SpeedMultiplier(), 2.0f);
    nations[0]->Dispose();
    EXPECT_EQ(action->SpeedMultiplier(), 1.0f);
    nations[2]->Dispose();
    EXPECT_EQ(action->State(), GameActionState::Cancelled);
    // Time passes after the cancelling so that the job can leave the storage and a wrongly applied
    // effect could show. The capacity must stay at its starting 3.
    world.Run(1.0f);
    EXPECT_TRUE(world.Jobs().empty());
    EXPECT_FALSE(world.Researched(Local, "09_TN_5"));
    EXPECT_EQ(world.powers[0]->SiloCapacity(), 3);
}

// The controller does not depend on the leaving nation's Activity still naming the research
// when its removal arrives: here it reads null by then.
TEST(ResearchControllerTest, ANationWhoseActivityReadsNullWhenRemovedStillLeavesItsJob) {
    ResearchMatch world;
    auto nations = world.Join(Local, 0, {1});
    world.Controller()->StartResearch(nations[0], "09_TN_5");
    const auto action = world.Controller()->StartResearch(nations[1], "09_TN_5");
    nations[1]->SetActivity(action);
    ASSERT_EQ(action->SpeedMultiplier(), 2.0f);

    // With the activity cleared first, the speed can fall from 2 to 1 only if the nation is
    // matched to its job by something other than its activity.
    nations[0]->SetActivity(nullptr);
    nations[0]->Dispose();
    EXPECT_EQ(action->SpeedMultiplier(), 1.0f);
    // The same holds for the last nation, where leaving must also cancel the job.
    nations[1]->SetActivity(nullptr);
    nations[1]->Dispose();
    EXPECT_EQ(action->State(), GameActionState::Cancelled);
}

TEST(ResearchControllerTest, OnlyIdleSelectedNationsStartTheResearch) {
    ResearchMatch world;
    auto nations = world.Join(Local, 0, {1, 2});
    // The nation is occupied by a cooldown, which shows that an activity other than research also
    // keeps it from starting one.
    auto busy = world.factory->Create(Local, 30.0f, GameActionType::Cooldown, false);
    nations[1]->SetActivity(busy);
    auto command = world.scene->Resolve<Quor::DI::IFactory<Research::ResearchCommand>>()->Create();

    world.selection->selected = {nations[1]};
    EXPECT_FALSE(command->CanExecute("09_TN_5")) << "no selected nation is idle";

    // A mixed selection is accepted. The busy nation is passed over and keeps its cooldown, while
    // the two idle ones share the job at speed 2.
    world.selection->selected = {nations[0], nations[1], nations[2]};
    command->Execute("09_TN_5");
    ASSERT_EQ(world.Jobs().size(), 1u);
    const auto action = world.Jobs().front()->Action();
    EXPECT_EQ(nations[1]->Activity(), busy);
    EXPECT_EQ(nations[2]->Activity(), action);
    EXPECT_EQ(action->SpeedMultiplier(), 2.0f);
}

TEST(ResearchControllerTest, CompletionMarksTheNodeAndAppliesItsEffectOnce) {
    ResearchMatch world;
    auto nations = world.Join(Local, 0, {1});
    auto rival = world.Join(Rival, 7, {});
    int published = 0;
    // Counts the publications of Local's effects from before the research starts. The total of 1
    // at the end covers the one effect, so subscribing does not count as a publication.
    auto watch = world.powers[0]->Effects().Variables().Subscribe([&](const auto&) { ++published; });

    world.Controller()->StartResearch(nations[0], "09_TN_5");
    world.Controller()->StartResearch(nations[1], "09_TN_5");
    // The rival researches alone at speed 1, so its job outlasts Local's and must not be disturbed
    // when that one completes.
    world.Controller()->StartResearch(rival[0], "09_TN_0");
    EXPECT_FALSE(world.Controller()->IsResearchAvailable("09_TN_6", Local));
    // Two nations work through the 10 s in 5 s, so the node is still open at 4.75 s and done at
    // 5.25 s.
    world.Run(4.75f);
    EXPECT_FALSE(world.Researched(Local, "09_TN_5"));
    world.Run(0.5f);
    EXPECT_TRUE(world.Researched(Local, "09_TN_5"));
    EXPECT_EQ(world.powers[0]->SiloCapacity(), 4);
    // 09_TN_6 was closed above and opens through the completed 09_TN_5, which in turn closes
    // because it cannot be researched twice.
    EXPECT_TRUE(world.Controller()->IsResearchAvailable("09_TN_6", Local));
    EXPECT_FALSE(world.Controller()->IsResearchAvailable("09_TN_5", Local));
    EXPECT_EQ(nations[0]->Activity(), nullptr);
    // The further 10 s give a second application of the effect time to show in `published`, and
    // bring the rival to 15.25 s, past the 10 s it needs.
    world.Run(10.0f);
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(world.Researched(Rival, "09_TN_0"));
    EXPECT_EQ(world.powers[1]->IRBMLevel(), 1);
    ASSERT_EQ(world.announced->posted.size(), 1u) << "only the local player's research is announced";
    EXPECT_EQ(world.announced->posted[0].Research, "09_TN_5");
    EXPECT_TRUE(world.Jobs().empty());
}

TEST(ResearchControllerTest, SuperweaponResearchOccupiesNoNationAndNeedsACapital) {
    ResearchMatch world;
    auto nations = world.Join(Local, 0, {1});
    // The research is started by a nation that is not the capital, which is enough as long as the
    // superpower has one.
    const auto action = world.Controller()->StartResearch(nations[1], "SUPERWEAPON_1");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(nations[1]->Activity(), nullptr);
    EXPECT_EQ(action->SpeedMultiplier(), 1.0f);
    // A second nation asking for it gets the same action but adds no speed, unlike a nation
    // joining an ordinary research.
    EXPECT_EQ(world.Controller()->StartResearch(nations[0], "SUPERWEAPON_1"), action);
    EXPECT_EQ(action->SpeedMultiplier(), 1.0f);
    EXPECT_FALSE(world.Controller()->IsResearchAvailable("SUPERWEAPON_2", Local));

    // nations[0] is the capital. Its loss stops new superweapon research but not the job already
    // running.
    nations[0]->Dispose();
    EXPECT_EQ(action->State(), GameActionState::Started) << "losing a nation does not touch it";
    EXPECT_FALSE(world.Controller()->IsResearchAvailable("SUPERWEAPON_1", Local)) << "no capital";
    // A research that is not available gives null instead of an action. SUPERWEAPON_2 was already
    // closed while the capital still stood.
    EXPECT_EQ(world.Controller()->StartResearch(nations[1], "SUPERWEAPON_2"), nullptr);
    // At speed 1 the job needs the full 10 s, and the extra 0.25 s carries it past the end,
    // although the capital is gone by now.
    world.Run(10.25f);
    EXPECT_TRUE(world.Researched(Local, "SUPERWEAPON_1"));
    EXPECT_TRUE(world.powers[0]->Effects().Get<bool>("Superweapon_1"));
    EXPECT_TRUE(world.announced->posted.empty()) << "a superweapon research is not announced";
}

TEST(ResearchControllerTest, TheAdvertFinishesTheFocusedResearch) {
    ResearchMatch world;
    auto nations = world.Join(Local, 0, {1});
    world.adverts->events.clear();  // the match's end makes its own advertisement command
    // The advert is requested as soon as the command is created, so adverts->ad is from here on
    // the one this command plays.
    auto command = world.Controller()->CreateResearchAdsCommand();
    EXPECT_THAT(world.adverts->events, ElementsAre(Analytics::AnalyticsEventID::AdsFastResearch));
    EXPECT_FALSE(command->CanExecute()) << "nothing in focus";

    // The command needs a focused research, a ready advert and a local player. The checks around
    // here take away one condition at a time.
    world.adsContext->focused = "09_TN_5";
    world.Controller()->StartResearch(nations[0], "09_TN_5");
    const auto action = world.Jobs().front()->Action();
    world.adverts->ad->ready = false;
    EXPECT_FALSE(command->CanExecute()) << "no advert ready";
    world.adverts->ad->ready = true;
    world.adsContext->hasLocalPlayer = false;
    EXPECT_FALSE(command->CanExecute());
    world.adsContext->hasLocalPlayer = true;
    ASSERT_TRUE(command->CanExecute());
    // No Run follows: the reward completes the running job during Execute, effect and announcement
    // included.
    command->Execute();
    EXPECT_EQ(action->State(), GameActionState::Completed) << "the running job completes";
    EXPECT_TRUE(world.Researched(Local, "09_TN_5"));
    EXPECT_EQ(world.powers[0]->SiloCapacity(), 4);
    EXPECT_THAT(world.adsContext->calls, ElementsAre("pause", "unpause"));

    // Nobody has started 09_TN_10, so this covers the other way to a finish: the node is marked
    // and its effect applied directly. It is announced like the first one, which makes two posts.
    world.adsContext->focused = "09_TN_10";
    command->Execute();
    EXPECT_TRUE(world.Researched(Local, "09_TN_10")) << "finished at once without a job";
    EXPECT_TRUE(world.powers[0]->Effects().Get<bool>("Warnings"));
    EXPECT_FALSE(command->CanExecute()) << "already researched";
    ASSERT_EQ(world.announced->posted.size(), 2u);
}

// A research saved half way is continued with the speed of its two nations and finishes once.
TEST(ResearchControllerTest, ASavedResearchContinuesAndFinishesOnce) {
    std::string saved;
    {
        ResearchMatch world;
        auto nations = world.Join(Local, 0, {1});
        world.Controller()->StartResearch(nations[0], "09_TN_5");
        nations[1]->SetActivity(world.Controller()->StartResearch(nations[1], "09_TN_5"));
        // Puts a finished research with an applied effect into the save beside the running one, so
        // both kinds of state have to survive the load.
        world.Controller()->FinishResearch(Local, "09_TN_10");
        // 2.5 s at speed 2 make 5 s of the 10 s, which is the progress of 0.5 expected after
        // loading.
        world.Run(2.5f);
        saved = world.Save();
    }
    ResearchMatch world(false);
    // The continued match looks its superpowers up in the catalogue by id, so the entry has to be
    // there before Load.
    world.Entry(Local, {0, 1});
    world.Load(saved);
    // Saving straight after loading must give the same bytes, which shows that loading neither
    // loses state nor moves the research on.
    EXPECT_EQ(world.Save(), saved);
    ASSERT_EQ(world.Jobs().size(), 1u);
    const auto action = world.Jobs().front()->Action();
    EXPECT_EQ(world.Jobs().front()->ResearchName(), "09_TN_5");
    EXPECT_EQ(action->SpeedMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(action->Progress(), 0.5f);
    EXPECT_TRUE(world.Researched(Local, "09_TN_10"));
    EXPECT_TRUE(world.Controller()->IsResearchAvailable("09_TN_11", Local));

    int published = 0;
    // Subscribed only after Load, so the count covers the finish of the continued research and
    // nothing restored from the save.
    auto watch = world.Power(Local)->Effects().Variables().Subscribe([&](const auto&) { ++published; });
    // 5 s of work remain, or 2.5 s at speed 2. Running for 10 s leaves ample time for a second
    // finish to be noticed.
    world.Run(10.0f);
    EXPECT_TRUE(world.Researched(Local, "09_TN_5"));
    EXPECT_EQ(published, 1);
    EXPECT_EQ(world.Power(Local)->SiloCapacity(), 4);
    EXPECT_TRUE(world.Power(Local)->Effects().Get<bool>("Warnings"))
        << "the blackboard came back with the save";
    EXPECT_TRUE(world.Jobs().empty());
}

// Each stunned nation holds its share of a research back while its stun lasts, whether the match
// runs on or is continued from a save made during the stuns; each share comes back when its stun ends.
TEST(ResearchControllerTest, EachStunnedNationHoldsItsShareOfTheResearchBackLiveAndAfterALoad) {
    struct Case {
        const char* name;
        // How many of the two joined nations research, counted from the front.
        int nations;
        // Country ids as StunCountry takes them; they equal the positions in `nations` only
        // because the superpower joins with countries 0 and 1.
        std::vector<int> stunned;
        // The speed expected while the stuns last: the researching nations less the stunned ones.
        // At 0 the job stands still but is not cancelled.
        float duringStuns;
    };
    for (const auto& c :
         {Case{"one nation, stunned", 1, {0}, 0.0f}, Case{"two nations, one stunned", 2, {1}, 1.0f},
          Case{"two nations, both stunned", 2, {0, 1}, 0.0f}}) {
        for (const bool reload : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reload ? ", continued" : ", live"));
            // Held by pointer so that the reload case can put the continued match in its place.
            auto world = std::make_unique<ResearchMatch>();
            auto nations = world->Join(Local, 0, {1});
            nations.resize(static_cast<std::size_t>(c.nations));
            auto action = world->StartTogether(nations, "09_TN_5");
            for (const int country : c.stunned) {
                world->countries->StunCountry(country, 2.0f);
            }
            world->Run(1.0f);
            if (reload) {
                const std::string saved = world->Save();
                // The assignment destroys the first match, so `action` is fetched again from the
                // loaded job below instead of being kept from the old one.
                world = std::make_unique<ResearchMatch>(false);
                // Both countries are entered even when one nation researches, since the superpower
                // joined with both.
                world->Entry(Local, {0, 1});
                world->Load(saved);
                ASSERT_EQ(world->Jobs().size(), 1u);
                action = world->Jobs().front()->Action();
            }
            EXPECT_FLOAT_EQ(action->SpeedMultiplier(), c.duringStuns);
            // 2.25 s have now passed, more than the 2 s of the stuns. The job is still running
            // then: even two nations never stunned would have done only 4.5 s of the 10 s.
            world->Run(1.25f);
            EXPECT_FLOAT_EQ(action->SpeedMultiplier(), static_cast<float>(c.nations)) << "the stuns ended";
        }
    }
}

// A stunned nation lost while it shares a research takes its slow-down with it: the nation left
// researches at its own speed and finishes.
TEST(ResearchControllerTest, AStunnedNationLostFromASharedResearchTakesItsSlowDownWithIt) {
    ResearchMatch world;
    auto nations = world.Join(Local, 0, {1});
    const auto action = world.StartTogether(nations, "09_TN_5");
    // Two nations give 2 and the stun holds one share back, which leaves 1.
    world.countries->StunCountry(1, 2.0f);
    ASSERT_FLOAT_EQ(action->SpeedMultiplier(), 1.0f);

    world.countries->DealDamage(1, 1.0e6f);
    ASSERT_TRUE(nations[1]->IsDisposing());
    // The lost nation takes away its share and its slow-down together, so the speed stays at 1. A
    // slow-down left behind would bring the remaining nation to 0.
    EXPECT_FLOAT_EQ(action->SpeedMultiplier(), 1.0f);
    // 3 s carry the match past the 2 s of the stun. Its end must not hand back the share of a
    // nation that is gone, which would raise the speed to 2.
    world.Run(3.0f);
    EXPECT_FLOAT_EQ(action->SpeedMultiplier(), 1.0f);
    // 3 s and 7 s at speed 1 add up to the 10 s the research takes.
    world.Run(7.0f);
    EXPECT_TRUE(world.Researched(Local, "09_TN_5"));
}

// The tree asked is the superpower's research as it stands: one that left is no longer asked,
// and one that replaced it is.
TEST(ResearchControllerTest, AvailabilityFollowsTheResearchThatReplacedASuperpowersResearch) {
    ResearchMatch world;
    world.Join(Local, 0, {1});
    const auto controller = world.Controller();
    ASSERT_TRUE(controller->IsResearchAvailable("09_TN_5", Local));
    ASSERT_FALSE(controller->IsResearchAvailable("09_TN_6", Local));
    // Asks the controller anew at each call, so the same check can be repeated after the research
    // is disposed and after it is replaced.
    const auto open = [&] {
        std::vector<std::string> ids;
        for (const auto* node : controller->ResearchableOf(Local)) {
            ids.push_back(node->Id());
        }
        return ids;
    };
    EXPECT_THAT(open(), Contains("09_TN_5"));
    EXPECT_THAT(open(), Not(Contains("09_TN_6")));

    const auto left = controller->ResearchOf(Local);
    left->Dispose();
    // Without a research the superpower has nothing open: the controller answers false and an
    // empty list.
    EXPECT_FALSE(controller->IsResearchAvailable("09_TN_5", Local)) << "no research left";
    EXPECT_THAT(open(), IsEmpty());

    // The factory alone brings the new research in. The test tells the controller nothing, so it
    // has to find the replacement by itself.
    const auto replaced =
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Research::ISuperpowerResearch, int>>()->Create(
            Local);
    // The flag is set directly on the node, without a job. It makes both answers the reverse of
    // those given at the start, so they cannot come from the old tree.
    replaced->Subjects().GetResearch("09_TN_5")->IsResearched().SetValue(true);
    EXPECT_TRUE(controller->IsResearchAvailable("09_TN_6", Local));
    EXPECT_FALSE(controller->IsResearchAvailable("09_TN_5", Local));
    EXPECT_THAT(open(), Contains("09_TN_6"));
    EXPECT_THAT(open(), Not(Contains("09_TN_5")));
}

TEST(ResearchControllerTest, OnlyAnOpponentsSuperweaponResearchIsAnnounced) {
    ResearchMatch world;
    auto local = world.Join(Local, 0, {1});
    auto rival = world.Join(Rival, 7, {});
    ASSERT_NE(world.Controller()->StartResearch(local[0], "SUPERWEAPON_1"), nullptr);
    // The local superpower's own start succeeds but posts nothing.
    EXPECT_TRUE(world.superweaponAnnounced->posted.empty());
    ASSERT_NE(world.Controller()->StartResearch(rival[0], "SUPERWEAPON_1"), nullptr);
    // No time has passed since the start, so the post comes when the opponent begins the research,
    // not when it completes.
    ASSERT_EQ(world.superweaponAnnounced->posted.size(), 1u);
    EXPECT_EQ(world.superweaponAnnounced->posted[0].SuperpowerId, Rival);
    // SUPERWEAPON_1 is reported as the first weapon in the researching superpower's own list.
    EXPECT_EQ(world.superweaponAnnounced->posted[0].WeaponType, world.Power(Rival)->Superweapons()[0]);
}

// A superpower joining a new match researches every path of the catalogue up to its starting
// level plus the match's bonus for that path.
TEST(SuperpowerResearchFactoryTest, GrantsTheStartingLevelsPlusTheBonusOfEachPath) {
    using Research::ResearchType;
    auto entry = std::make_shared<Superpowers::SuperpowerData>(Local);
    entry->SetName("Granted");
    entry->AddCountry({0, 0, 0, 0});
    entry->SetInitialResearchLevel(ResearchType::Missile, 2);
    entry->SetInitialResearchLevel(ResearchType::Efficiency, 5);  // not a path of the catalogue
    auto catalogue = std::make_shared<Superpowers::SuperpowersInfo>(
        std::vector<std::shared_ptr<const Superpowers::ISuperpowerData>>{entry},
        std::vector<ResearchType>{ResearchType::Missile, ResearchType::Nation, ResearchType::Recon,
                                  ResearchType::SuperWeapon});
    ResearchMatch world(true, catalogue);
    // The bonuses {1, 0, 1, 1} go by the order of the catalogue's paths: Missile 1, Nation 0,
    // Recon 1, SuperWeapon 1. With the starting Missile level of 2 that makes Missile 3 and Recon
    // 1. The description is set before the superpower joins, because the levels are granted on
    // joining.
    world.root->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()
        ->Value()
        ->SetGameSessionDescription(std::make_shared<Game::Session::GameSessionDescription>(
            Local, false, std::vector<Game::Session::RemotePlayerSetup>{}, std::nullopt,
            std::vector<int>{1, 0, 1, 1}, std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f)));
    auto power =
        world.superpowers->AddSuperpower(entry, {Rockets::WeaponType::Tsar, Rockets::WeaponType::IronDome});

    // 09_TN_0 to 09_TN_2 come from Missile 3 and 09_TN_10 from Recon 1. Nation stays at 0, so
    // 09_TN_5 is not granted, and SUPERWEAPON_1 stays open despite its path's bonus.
    const std::vector<std::pair<std::string, bool>> expected{
        {"09_TN_0", true},   {"09_TN_1", true},   {"09_TN_2", true},
        {"09_TN_3", false},  {"09_TN_5", false},  {"09_TN_10", true},
        {"09_TN_11", false}, {"09_TN_15", false}, {"SUPERWEAPON_1", false},
    };
    for (const auto& [research, granted] : expected) {
        EXPECT_EQ(world.Researched(Local, research), granted) << research;
    }
    // Granting also applies the effects of the nodes, so levels and blackboard already show them
    // without a job having run.
    EXPECT_EQ(power->CruiseLevel(), 2);
    EXPECT_EQ(power->IRBMLevel(), 1);
    EXPECT_EQ(power->ICBMLevel(), 1);
    EXPECT_TRUE(power->Effects().Get<bool>("Warnings"));
    EXPECT_EQ(power->Effects().Get<std::int32_t>("CruiseBuildIncrement"), 1);
    EXPECT_FALSE(power->Effects().Get<bool>("Superweapon_1"));
    // A granted node counts as researched for those that need it, so the next one can be started
    // at once.
    EXPECT_TRUE(world.Controller()->IsResearchAvailable("09_TN_3", Local));
}

}  // namespace
