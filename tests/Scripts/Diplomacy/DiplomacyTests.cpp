/*
 * Exercises the diplomacy rules on a small globe without any UI: which requests are refused, how
 * talks start, are interrupted and run out, how pacts grow, shrink and break, and what a save
 * keeps. Tests build a DiplomacyWorld, create the world diplomacy, join powers on given tiles,
 * then act through the controller, the powers' commands or rocket launches. Results are read back
 * as catalogue ids, talks in progress and recorded announcements. Simulated time moves only
 * through Run, so checks made before it see the immediate effect of an action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Bots/BotsController.h"
#include "Bots/BotsInstaller.h"
#include "Bots/Grudges/GrudgeKind.h"
#include "CapturingLog.h"
#include "Diplomacy/DiplomacyController.h"
#include "Diplomacy/DiplomacyInstaller.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "GameActions/GameActionState.h"
#include "OffenceWorld.h"
#include "ShippedWorld.h"
#include "TestStaticData.h"
#include "UiSystem/IAnnouncer.h"

namespace Quorvel::Testing {
namespace {

using Diplomacy::DiplomacyAnnouncementData;
using Diplomacy::TalksResult;
using Power = std::shared_ptr<Superpowers::ISuperpower>;
using Powers = std::vector<Power>;
using Utilities::Logging::LogSeverity;

// Keeps posts in order, so a test can compare the whole list and thereby also catch an
// announcement that should not have been made.
struct Announcements final : UiSystem::IAnnouncer<DiplomacyAnnouncementData> {
    void Post(const DiplomacyAnnouncementData& data) override { posted.push_back(data); }
    std::vector<DiplomacyAnnouncementData> posted;
};

DiplomacyAnnouncementData Result(TalksResult result, int id) {
    return DiplomacyAnnouncementData{result, id};
}

// A match on the octant globe (tile i borders i ^ 1, i ^ 2 and i ^ 4, unless another is given) with
// the bots and diplomacy:
// pacts of up to 4, a receiver may hold 2 nations more, talks take 15 s. Power 1 is the player's.
struct DiplomacyWorld : OffenceWorld {
    // With `newMatch` false the world is meant to be filled by Load. `heard` is copied into the
    // installer lambda while the base is constructed and moved into the member only afterwards, so
    // the container and the test share one recorder.
    explicit DiplomacyWorld(
        bool newMatch = true,
        const std::string& table = "MaxTreatyMembers,4\nMaxNationDifference,2\nTalksDuration,15\n",
        const Globe::WorldAsset& asset = OctantGlobe(),
        std::shared_ptr<Announcements> heard = std::make_shared<Announcements>())
        : OffenceWorld(asset, RegularRows(), TestRockets(), TestStaticData(), newMatch,
                       "> Diplomacy\n" + table, 1,
                       [heard](Quor::DI::Container& c) {
                           c.Install(Bots::BotsInstaller{});
                           c.Bind<Announcements>().FromInstance(heard).As<DiplomacyController::Announcer>();
                           c.Install(Diplomacy::DiplomacyInstaller{});
                       }),
          announcements(std::move(heard)) {}
    using DiplomacyController = Diplomacy::DiplomacyController;

    // A superpower on `countries`; every one but the player's has its bot.
    Power Join(int id, const std::vector<int>& countries) {
        auto power = AddSuperpower(id, countries);
        // Power 1 gets no bot, so no bot can consent or refuse on the player's behalf.
        if (id != 1) {
            driver->AddBot(scene->Resolve<Bots::IBotFactory>()->Create(
                id, Game::Session::RemotePlayerSetup(id, Rockets::WeaponType::Tsar, Rockets::WeaponType::Tsar,
                                                     0, 0)));
        }
        return power;
    }
    // Separate from the constructor because the limits are parsed here: a test can open its log
    // first and catch the parse error. A continued match does not call it, since Load brings the
    // world diplomacy back.
    void MakeWorld() { scene->Resolve<Diplomacy::WorldDiplomacyFactory>()->Create(); }
    // Dereferences the controller's world, so MakeWorld or Load must have run before.
    Diplomacy::IWorldDiplomacy& World() { return *controller->World(); }
    // The members' catalogue ids of every pact in force, in order.
    std::vector<std::vector<int>> Pacts() {
        std::vector<std::vector<int>> pacts;
        for (const auto& pact : World().Treaties()) {
            auto& ids = pacts.emplace_back();
            for (const auto& member : pact->ParticipatingPowers()) {
                ids.push_back(member->StaticData()->SuperpowerId());
            }
        }
        return pacts;
    }
    // Takes the route of the asker's own command. Tests that need to see a refusal directly call
    // StartTalks, which returns null for one.
    void Ask(const Power& asker, const Power& receiver) {
        asker->NegotiateCommand()->Execute(receiver->StaticData()->SuperpowerId());
    }
    Bots::IBot& BotOf(int id) { return *driver->GetBotBySuperpowerId(id); }

    std::shared_ptr<Announcements> announcements;
    // These initialisers use `scene`, which belongs to the base and is therefore ready before
    // them.
    std::shared_ptr<Bots::BotsController> driver = scene->Resolve<Bots::BotsController>();
    std::shared_ptr<DiplomacyController> controller = scene->Resolve<DiplomacyController>();
};

// One request and its expected outcome. `refusal` holds only the tail of the log line; the loop
// puts "Treaty impossible due to " in front of it.
struct ViabilityCase {
    std::string name;
    // Builds the match and says who asks whom.
    std::function<std::pair<Power, Power>(DiplomacyWorld&)> setUp;
    // The Debug line, or empty when the pact is allowed.
    std::string refusal;
    // Played on the shipped globe, which holds enough countries.
    bool shipped = false;
};

TEST(WorldDiplomacy, IsTreatyViableRefusesWithTheFirstRuleThatFails) {
    const std::vector<ViabilityCase> cases{
        {"3 nations asking 5",
         [](DiplomacyWorld& w) {
             // 5 - 3 = 2 is exactly the permitted difference. The two joins are constructor
             // arguments and may run in either order, which makes no difference to the case.
             return std::pair(w.Join(2, {0, 1, 2}), w.Join(3, {3, 4, 5, 6, 7}));
         },
         "", true},
        {"3 nations asking 6",
         [](DiplomacyWorld& w) {
             // 6 - 3 = 3 exceeds the limit of 2.
             return std::pair(w.Join(2, {0, 1, 2}), w.Join(3, {3, 4, 5, 6, 7, 8}));
         },
         "Power2 too small for Power3", true},
        {"6 nations asking 3",
         [](DiplomacyWorld& w) {
             // The same gap of 3 as above, but now the asker is the larger side. The limit applies
             // only to a receiver that is larger than the asker.
             return std::pair(w.Join(2, {3, 4, 5, 6, 7, 8}), w.Join(3, {0, 1, 2}));
         },
         "", true},
        {"a pact of three asking a fourth",
         [](DiplomacyWorld& w) {
             const auto a = w.Join(2, {0});
             // The whole pact of the asker counts: 3 members and the receiver make 4, which is
             // just the maximum. A braced list is evaluated left to right, so powers 3 and 4 join
             // in that order.
             w.controller->ForgeTreaty({a, w.Join(3, {1}), w.Join(4, {2})});
             return std::pair(a, w.Join(5, {3}));
         },
         ""},
        {"a pact of four asking a fifth",
         [](DiplomacyWorld& w) {
             const auto a = w.Join(2, {0});
             // Here 4 members and the receiver would make 5, one over the limit.
             w.controller->ForgeTreaty({a, w.Join(3, {1}), w.Join(4, {2}), w.Join(5, {3})});
             return std::pair(a, w.Join(6, {4}));
         },
         "treaty capacity reached"},
        {"asking a partner",
         [](DiplomacyWorld& w) {
             const auto a = w.Join(2, {0});
             const auto b = w.Join(3, {1});
             // Both sides already share a pact, so joining their sides would list the same members
             // twice.
             w.controller->ForgeTreaty({a, b});
             return std::pair(a, b);
         },
         "member duplication"},
        {"a dead receiver",
         [](DiplomacyWorld& w) {
             const auto r = w.Join(3, {1});
             r->SetIsAlive(false);
             return std::pair(w.Join(2, {0}), r);
         },
         "Power3 is dead. Can't make peace talks"},
        {"a receiver's highest grudge",
         [](DiplomacyWorld& w) {
             const auto p = w.Join(2, {0});
             const auto r = w.Join(3, {1});
             // The factory's result is cast to the concrete model to reach the damage field. The 2
             // is the petitioner's id, so the grudge is held by power 3 against power 2.
             auto grudge = std::dynamic_pointer_cast<Bots::Grudges::GrudgeModel>(
                 w.scene->Resolve<Bots::Grudges::GrudgeFactory>()->Create(r, 2));
             // Set by hand, so that no launch is needed; a launch would bring in the attack rule
             // as well.
             grudge->_damageDealt = 4.0f;
             r->Grudges().Add(grudge);
             return std::pair(p, r);
         },
         "Power3 grudge toward Power2"},
        {"a petitioner attacking",
         [](DiplomacyWorld& w) {
             // The player holds no grudges, so the launch meets the attack rule.
             const auto p = w.Join(2, {0});
             const auto r = w.Join(1, {7});
             // Tile 7 differs from tile 0 in all three bits, so it is not a neighbour of the
             // launching tile.
             w.offence->Launch(p, w.Armed(*p, 1).front(), w.CountryPosition(7),
                               w.RowOf(Rockets::WeaponType::Cruise));
             return std::pair(p, r);
         },
         "Power2 attacking Power1"},
        {"a receiver attacking",
         [](DiplomacyWorld& w) {
             const auto p = w.Join(2, {0});
             const auto r = w.Join(3, {7});
             // The mirror of the case before: the receiver is the one launching, and that blocks
             // the pact too.
             w.offence->Launch(r, w.Armed(*r, 1).front(), w.CountryPosition(0),
                               w.RowOf(Rockets::WeaponType::Cruise));
             return std::pair(p, r);
         },
         "Power3 attacking Power2"},
    };
    for (const auto& c : cases) {
        // A new world for each case, so dead powers, grudges and rockets do not carry over. The
        // table repeats the default because the asset argument comes after it.
        DiplomacyWorld world(true, "MaxTreatyMembers,4\nMaxNationDifference,2\nTalksDuration,15\n",
                             c.shipped ? Shipped().asset : OctantGlobe());
        world.MakeWorld();
        const auto [asker, receiver] = c.setUp(world);
        // Opened after the set-up, so only lines caused by the request itself are compared.
        CapturingLog log;
        const auto action = world.controller->StartTalks(asker, receiver);
        // A null action and a non-empty refusal must go together, in both directions.
        EXPECT_EQ(action == nullptr, !c.refusal.empty()) << c.name;
        const auto lines = log.Messages(LogSeverity::Debug);
        if (c.refusal.empty()) {
            EXPECT_EQ(lines, std::vector<std::string>{}) << c.name;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{"Treaty impossible due to " + c.refusal}) << c.name;
        }
    }
}

TEST(WorldDiplomacy, ALimitThatDoesNotParseIsLoggedAndCountsAsZeroSoEveryRequestIsRefused) {
    DiplomacyWorld world(true, "MaxTreatyMembers,four\nMaxNationDifference,2\nTalksDuration,15\n");
    // Must be open before MakeWorld, which is where the bad limit is reported.
    CapturingLog log;
    world.MakeWorld();
    const auto errors = log.Messages(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Data doesn't contain an integer"), std::string::npos) << errors[0];
    log.Clear();
    // With a capacity of 0 even the smallest pact, of two, is too large.
    EXPECT_EQ(world.controller->StartTalks(world.Join(2, {0}), world.Join(3, {1})), nullptr);
    EXPECT_EQ(log.Messages(LogSeverity::Debug),
              std::vector<std::string>{"Treaty impossible due to treaty capacity reached"});
}

// Power 1, in a pact with 2, asks 3. The talks gather the receiver's side and then the asker's,
// giving {3, 1, 2}, and that order carries over to the pact.
TEST(Diplomacy, AMemberOfAPactAskingFormsThePactOfTheReceiverSideFirstAndAnnouncesThePactItLeft) {
    DiplomacyWorld world;
    world.MakeWorld();
    const auto a = world.Join(1, {0});
    const auto b = world.Join(2, {1});
    const auto c = world.Join(3, {2});
    world.controller->ForgeTreaty({a, b});
    world.Ask(a, c);
    ASSERT_EQ(world.World().TalksInProgress().Count(), 1u);
    const auto talks = world.World().TalksInProgress()[0];
    EXPECT_EQ(talks->Initiator(), a);
    EXPECT_EQ(talks->Receiver(), c);
    EXPECT_EQ(talks->ParticipatingSuperpowers(), (Powers{c, a, b}));
    EXPECT_EQ(talks->Progress()->Duration(), 15.0f);
    // Power 2 asked for nothing, yet it is bound by the talks as the asker's partner.
    EXPECT_EQ(world.World().GetPowersTalks(*b), talks);

    // 14 s is short of the 15 s duration, so the old pact must still stand; the next 2 s bring the
    // total to 16 and pass the end.
    world.Run(14.0f);
    EXPECT_EQ(world.Pacts(), (std::vector<std::vector<int>>{{1, 2}})) << "not before the talks end";
    world.Run(2.0f);
    EXPECT_EQ(world.Pacts(), (std::vector<std::vector<int>>{{3, 1, 2}}));
    EXPECT_EQ(world.World().TalksInProgress().Count(), 0u);
    EXPECT_EQ(world.announcements->posted,
              std::vector<DiplomacyAnnouncementData>{Result(TalksResult::Cancelled, 1)})
        << "the talks' own result is the presenter's";
}

TEST(Diplomacy, TheLocalPlayersRequestInterruptsABusyReceiverWhoseTalksStayCancelledWhenItIsRefused) {
    DiplomacyWorld world;
    world.MakeWorld();
    const auto player = world.Join(1, {0});
    const auto b = world.Join(2, {1});
    const auto c = world.Join(3, {2});
    const auto d = world.Join(4, {3});
    world.Ask(b, c);
    // Held here because the talks leave the list when they are interrupted, and their state is
    // checked after that.
    const auto busy = world.World().TalksInProgress()[0];
    const auto busyAction = busy->Progress();

    // Power 4 is not the local player, so the busy receiver is left alone and the running talks
    // survive.
    EXPECT_EQ(world.controller->StartTalks(d, c), nullptr) << "a bot does not interrupt";
    EXPECT_EQ(world.World().TalksInProgress().Count(), 1u);

    // Makes power 3's bot see the player as its target, so it will refuse. The interruption comes
    // before that refusal and is not undone by it.
    world.BotOf(3).SetLastRememberedBestTargetOwner(1);
    world.Ask(player, c);
    EXPECT_EQ(busyAction->State(), GameActions::GameActionState::Cancelled);
    EXPECT_TRUE(busy->IsDisposing());
    EXPECT_EQ(world.World().TalksInProgress().Count(), 0u);
    EXPECT_EQ(world.announcements->posted,
              std::vector<DiplomacyAnnouncementData>{Result(TalksResult::Failed, 3)});
    // Longer than the 15 s talks, to show that the cancelled ones do not complete later.
    world.Run(20.0f);
    EXPECT_EQ(world.Pacts(), std::vector<std::vector<int>>{});
}

// Consent is needed from the whole of both sides, so the player's presence in the receiver's pact
// is enough to stop a bot's request.
TEST(Diplomacy, NoTalksStartWhenTheLocalPlayerWouldHaveToConsentOrABotWithholdsIt) {
    DiplomacyWorld world;
    world.MakeWorld();
    const auto player = world.Join(1, {0});
    const auto b = world.Join(2, {1});
    const auto c = world.Join(3, {2});
    const auto d = world.Join(4, {3});
    EXPECT_EQ(world.controller->StartTalks(b, player), nullptr) << "the player is never asked";
    world.controller->ForgeTreaty({player, c});
    EXPECT_EQ(world.controller->StartTalks(b, c), nullptr) << "nor through its pact";
    // Bot 4 now targets power 2. The next two requests reach that same unwillingness from either
    // side, once as receiver and once as asker.
    world.BotOf(4).SetLastRememberedBestTargetOwner(2);
    EXPECT_EQ(world.controller->StartTalks(b, d), nullptr) << "the receiver's bot refuses";
    EXPECT_EQ(world.controller->StartTalks(d, b), nullptr) << "the asker's bot refuses";
    EXPECT_EQ(world.World().TalksInProgress().Count(), 0u);
    EXPECT_EQ(world.announcements->posted, std::vector<DiplomacyAnnouncementData>{})
        << "only the player's refusals";

    // With the target cleared the request that just failed succeeds, so the target was the only
    // thing in its way.
    world.BotOf(4).SetLastRememberedBestTargetOwner(-1);
    EXPECT_NE(world.controller->StartTalks(d, b), nullptr);
}

TEST(Diplomacy, LeavingAPactOfThreeLeavesAPactOfTheOtherTwoAndLeavingAPactOfTwoDissolvesIt) {
    DiplomacyWorld world;
    world.MakeWorld();
    const auto a = world.Join(2, {0});
    const auto b = world.Join(3, {1});
    const auto c = world.Join(4, {2});
    world.controller->ForgeTreaty({a, b, c});
    // Keeps hold of the original pact. Leaving does not edit its member list: the pact is disposed
    // of and the two who stay get a new one.
    const auto three = world.World().Treaties()[0];
    ASSERT_TRUE(b->LeavePactCommand()->CanExecute());
    b->LeavePactCommand()->Execute();
    EXPECT_EQ(world.Pacts(), (std::vector<std::vector<int>>{{2, 4}}));
    EXPECT_TRUE(three->IsDisposing());
    EXPECT_EQ(std::vector<Power>(three->ParticipatingPowers().begin(), three->ParticipatingPowers().end()),
              (Powers{a, b, c}))
        << "the pact that was left keeps its members";
    EXPECT_EQ(world.World().GetPowersTreaty(*b), nullptr);
    EXPECT_FALSE(b->LeavePactCommand()->CanExecute());

    // One member would remain, which is no pact, so nothing replaces it and power 2 is free as
    // well.
    c->LeavePactCommand()->Execute();
    EXPECT_EQ(world.Pacts(), std::vector<std::vector<int>>{});
    EXPECT_EQ(world.World().GetPowersTreaty(*a), nullptr);
}

TEST(Diplomacy, ALaunchCoveringAPartnersNationBreaksThePactAndOneAimedElsewhereDoesNot) {
    DiplomacyWorld world;
    world.MakeWorld();
    const auto player = world.Join(1, {0});
    const auto partner = world.Join(2, {7});
    const auto stranger = world.Join(3, {3});
    world.controller->ForgeTreaty({player, partner});
    const auto from = world.Armed(*player, 2).front();
    // Tile 3 borders the partner's tile 7 (3 ^ 4 = 7), so even a launch at the next tile leaves
    // the pact standing.
    world.offence->Launch(player, from, world.CountryPosition(3), world.RowOf(Rockets::WeaponType::Cruise));
    EXPECT_EQ(world.Pacts(), (std::vector<std::vector<int>>{{1, 2}}));
    world.Run(12.0f);
    // The pact is checked without running any time, so it is the launch that breaks it and not the
    // impact.
    world.offence->Launch(player, from, world.CountryPosition(7), world.RowOf(Rockets::WeaponType::Cruise));
    EXPECT_EQ(world.Pacts(), std::vector<std::vector<int>>{});
    EXPECT_EQ(world.announcements->posted,
              std::vector<DiplomacyAnnouncementData>{Result(TalksResult::Cancelled, 1)});
}

TEST(Diplomacy, APowerThatDiesLeavesItsPactAndItsTalksEndForEveryone) {
    DiplomacyWorld world;
    world.MakeWorld();
    const auto a = world.Join(2, {0});
    const auto b = world.Join(3, {1});
    const auto c = world.Join(4, {2});
    const auto d = world.Join(5, {3});
    world.controller->ForgeTreaty({a, b, c});
    // Power 5 asks power 2, which brings 2's partners 3 and 4 into the talks.
    world.Ask(d, a);
    ASSERT_EQ(world.World().TalksInProgress().Count(), 1u);
    // Neither the asker nor the receiver dies, but losing a participant ends the talks, while the
    // pact shrinks from {2, 3, 4} to {2, 4}.
    b->SetIsAlive(false);
    EXPECT_EQ(world.Pacts(), (std::vector<std::vector<int>>{{2, 4}}));
    EXPECT_EQ(world.World().TalksInProgress().Count(), 0u) << "b took part as a's partner";
    // Runs past the point where the talks would have ended, so a pact with power 5 would have
    // appeared by now.
    world.Run(20.0f);
    EXPECT_EQ(world.Pacts(), (std::vector<std::vector<int>>{{2, 4}}));
}

TEST(Diplomacy, AContinuedMatchHasTheSamePactsAndNoTalksAndSavesTheSameBytes) {
    std::string saved;
    {
        DiplomacyWorld world;
        world.MakeWorld();
        const auto a = world.Join(2, {0});
        const auto b = world.Join(3, {1});
        const auto c = world.Join(4, {2});
        const auto d = world.Join(5, {3});
        // Forged out of id order on purpose of the comparison below: {4, 2, 3} shows that the save
        // keeps the members' order.
        world.controller->ForgeTreaty({c, a, b});
        world.Ask(d, world.Join(6, {4}));
        ASSERT_EQ(world.World().TalksInProgress().Count(), 1u);
        // Only 5 of the 15 s pass, so the match is saved in the middle of the talks.
        world.Run(5.0f);
        saved = world.Save();
    }
    DiplomacyWorld continued(false);
    // The same powers on the same tiles are entered before loading; no pact is forged, so those
    // seen afterwards come from the save.
    for (const auto& [id, tile] : std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}}) {
        continued.Entry(id, {tile});
    }
    continued.Load(saved);
    EXPECT_EQ(continued.Pacts(), (std::vector<std::vector<int>>{{4, 2, 3}}));
    EXPECT_EQ(continued.World().TalksInProgress().Count(), 0u);
    EXPECT_EQ(continued.Save(), saved);
    // The talks had 10 s left when saved, so 20 s would be enough for them to finish had they been
    // restored.
    continued.Run(20.0f);
    EXPECT_EQ(continued.Pacts(), (std::vector<std::vector<int>>{{4, 2, 3}})) << "the talks did not go on";
}

}  // namespace
}  // namespace Quorvel::Testing
