/*
 * Checks the research tree and its effects on small tables held in memory, without a match. Tables
 * turns the text into a repository, from which ResearchLibrary builds the nodes and
 * ResearchEffectsRepository the effect of each research. Setting a node's researched flag opens
 * the nodes that depend on it, and the flags alone are saved and loaded. The grant tests bring
 * both together: SuperpowerResearchFactory::Grant marks nodes in a library and writes their
 * effects to a blackboard.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CapturingLog.h"
#include "Data/DataRepositoryInstaller.h"
#include "Research/Data/ResearchEffectsRepository.h"
#include "Research/Data/ResearchLibrary.h"
#include "Research/SuperpowerResearchFactory.h"
#include "mvrp/Serialization/ByteArrayConverter.h"

namespace {

using Quor::MVRP::Serialization::ByteArrayConverter;
using Quor::MVRP::Serialization::ByteBuffer;
using Quorvel::Research::ResearchType;
using Quorvel::Research::SuperpowerResearchFactory;
using Quorvel::Research::Data::ResearchEffectsRepository;
using Quorvel::Research::Data::ResearchLibrary;
using Quorvel::Research::Effects::EffectsBlackboard;
using Quorvel::Testing::CapturingLog;
using ::testing::ElementsAre;

// By default the effects table has a header and no rows, which is enough for the tests that look
// at the tree alone.
std::shared_ptr<Quor::DataManagement::DataRepository> Tables(
    const std::string& research, const std::string& effects = "Id,Key,Type,Value\n") {
    return Quorvel::Data::DataRepositoryInstaller(
               {Quorvel::Data::TextAsset{"Effects", effects}, Quorvel::Data::TextAsset{"Research", research}})
        .Initialize();
}

// Two missile levels, two nation levels, a node needing both B and C, one needing a research
// the tree lacks, and the two superweapon slots.
const char* const kTree =
    "Id,Desc,Tree,Level,ButtonId,Requirement,Offense,Defense,Production\n"
    "A,A_DESC,Missile,1,0,,0.5,0.25,0.125\n"
    "B,B_DESC,Missile,2,1,A,0,0,0\n"
    "C,C_DESC,Nation,1,2,,0,0,0\n"
    "D,D_DESC,Nation,2,3,B,0,0,0\n"
    ",,,,,C,,,\n"
    "E,E_DESC,Recon,1,4,Missing,0,0,0\n"
    "SUPERWEAPON_1,S1_DESC,SuperWeapon,0,5,,0,0,0\n"
    "SUPERWEAPON_2,S2_DESC,SuperWeapon,1,6,SUPERWEAPON_1,0,0,0\n";

// E and SUPERWEAPON_2 have no row here. An effect replaces the value under its key and does not
// add to it: after A and B, IRBM is 2, not 3.
const char* const kEffects =
    "Id,Key,Type,Value\n"
    "A,IRBM,int,1\n"
    "B,IRBM,int,2\n"
    "C,SiloCapacity,int,4\n"
    "D,HitpointsMultiplier,float,1.25\n"
    "SUPERWEAPON_1,Superweapon_1,bool,True\n";

// The nodes' flags; the library's kept list of researchable nodes is checked against them.
std::vector<bool> Researchable(ResearchLibrary& library) {
    std::vector<bool> result;
    // Collected in table order as plain pointers. The comparison below therefore also requires the
    // library to keep its list in that order, and it runs on each call of this helper.
    std::vector<Quorvel::Research::Data::ResearchTreeNode*> open;
    for (const auto& node : library.Nodes()) {
        result.push_back(node->CanBeResearched().Value());
        if (result.back()) {
            open.push_back(node.get());
        }
    }
    EXPECT_EQ(library.ResearchableNodes(), open);
    return result;
}

std::vector<bool> Researched(ResearchLibrary& library) {
    std::vector<bool> result;
    for (const auto& node : library.Nodes()) {
        result.push_back(node->IsResearched().Value());
    }
    return result;
}

TEST(ResearchLibraryTest, ReadsEveryRowInTableOrder) {
    const auto tables = Tables(kTree);
    ResearchLibrary library(*tables);
    // The tree text has eight rows but makes seven nodes, because the row with an empty id only
    // carries a further requirement for D, the row above it.
    ASSERT_EQ(library.Nodes().size(), 7u);
    const auto a = library.GetResearch("A");
    EXPECT_EQ(a->Description(), "A_DESC");
    EXPECT_EQ(a->Type(), ResearchType::Missile);
    // 0.5 and 0.125 are exact in binary, so the floats can be compared without a tolerance.
    EXPECT_EQ(a->Value().Offense, 0.5f);
    EXPECT_EQ(a->Value().Production, 0.125f);
    EXPECT_THAT(library.GetResearch("D")->Requirements(), ElementsAre("B", "C"));
    EXPECT_EQ(library.GetResearch("SUPERWEAPON_2")->ButtonId(), 6);
    EXPECT_EQ(library.GetResearch("a"), nullptr) << "ids compare exactly";

    EXPECT_TRUE(library.IsSuperweaponResearch("SUPERWEAPON_2"));
    EXPECT_FALSE(library.IsSuperweaponResearch("A"));
    // An id the tree does not hold is answered with false and is not an error.
    EXPECT_FALSE(library.IsSuperweaponResearch("Missing"));
    EXPECT_FALSE(library.NodeExists("Missing"));
}

// A walk in table order is the usual way of asking; any other order, copied ids and misses
// between them find the same nodes.
TEST(ResearchLibraryTest, FindsEachNodeWhateverOrderItIsAskedIn) {
    const auto tables = Tables(kTree);
    ResearchLibrary library(*tables);
    const auto& nodes = library.Nodes();
    // The second pass also covers the step from the last node back to the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& node : nodes) {
            EXPECT_EQ(library.GetResearch(node->Id()), node);
        }
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // A copy has its own storage, so the lookup has to compare the text and cannot rely on
        // being handed the node's own string.
        const std::string copy = (*it)->Id();
        EXPECT_EQ(library.FindResearch(copy), it->get());
        // Misses are mixed in between the hits, with a letter cut off the front or added at the
        // end, and must not upset the next lookup.
        EXPECT_EQ(library.FindResearch(copy.substr(1)), nullptr);
        EXPECT_FALSE(library.NodeExists(copy + "X"));
    }
    EXPECT_EQ(library.GetResearch(""), nullptr);
}

TEST(ResearchLibraryTest, ANodeOpensOnceEveryRequirementIsResearched) {
    const auto tables = Tables(kTree);
    ResearchLibrary library(*tables);
    //                                          A     B      C     D      E      S1    S2
    EXPECT_THAT(Researchable(library), ElementsAre(true, false, true, false, false, true, false));

    // Researching A closes A itself and opens B, its only dependant. The other nodes keep their
    // state.
    library.GetResearch("A")->IsResearched().SetValue(true);
    EXPECT_THAT(Researchable(library), ElementsAre(false, true, true, false, false, true, false));
    library.GetResearch("B")->IsResearched().SetValue(true);
    EXPECT_FALSE(library.GetResearch("D")->CanBeResearched().Value()) << "C is still missing";
    library.GetResearch("C")->IsResearched().SetValue(true);
    EXPECT_TRUE(library.GetResearch("D")->CanBeResearched().Value());
    // A node that has been researched is no longer open, even though its requirements are still
    // met.
    library.GetResearch("D")->IsResearched().SetValue(true);
    EXPECT_FALSE(library.GetResearch("D")->CanBeResearched().Value());
    EXPECT_FALSE(library.GetResearch("E")->CanBeResearched().Value()) << "its requirement is not in the tree";
}

// A requirement may name a row further down the table.
TEST(ResearchLibraryTest, ARequirementOnALaterRowIsObserved) {
    const auto tables = Tables(
        "Id,Desc,Tree,Level,ButtonId,Requirement,Offense,Defense,Production\n"
        "Late,L,Recon,2,0,Early,0,0,0\n"
        "Early,E,Recon,1,1,,0,0,0\n");
    // In row order Early does not exist yet when Late is read, so linking requirements row by row
    // would miss it.
    ResearchLibrary library(*tables);
    EXPECT_THAT(Researchable(library), ElementsAre(false, true));
    library.GetResearch("Early")->IsResearched().SetValue(true);
    EXPECT_THAT(Researchable(library), ElementsAre(true, false));
}

TEST(ResearchLibraryTest, FlagsRoundTripAndDependantsFollowTheLoadedFlags) {
    const auto tables = Tables(kTree);
    ResearchLibrary saved(*tables);
    saved.Nodes()[0]->IsResearched().SetValue(true);
    // Node 3 is D, whose requirements are not met: the flag can be set regardless, and the save
    // keeps it as it stands.
    saved.Nodes()[3]->IsResearched().SetValue(true);
    const ByteBuffer bytes = saved.Serialize();
    // The node count comes first as four bytes, lowest byte first, followed by one byte per node
    // in table order.
    EXPECT_EQ(bytes, (ByteBuffer{7, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0}));

    ResearchLibrary loaded(*tables);
    ByteArrayConverter converter(bytes);
    loaded.Deserialize(converter);
    EXPECT_THAT(Researched(loaded), ElementsAre(true, false, false, true, false, false, false));
    // Only the researched flags are in the bytes, so the open ones have to be worked out again: A
    // and D are done, and B opens because of the loaded A.
    EXPECT_THAT(Researchable(loaded), ElementsAre(false, true, true, false, false, true, false));

    ResearchLibrary shorter(*tables);
    // SUPERWEAPON_2 is marked beforehand to show what happens to nodes the shorter save does not
    // mention. Its two flags clear A and set B.
    shorter.Nodes()[6]->IsResearched().SetValue(true);
    ByteArrayConverter two(ByteBuffer{2, 0, 0, 0, 0, 1});
    shorter.Deserialize(two);
    EXPECT_THAT(Researched(shorter), ElementsAre(false, true, false, false, false, false, true))
        << "nodes past the saved count keep their flags";

    ResearchLibrary tooMany(*tables);
    // The buffer really holds the eight flags it announces, so the exception comes from the tree
    // having only seven nodes and not from running out of bytes.
    ByteArrayConverter eight(ByteBuffer{8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW(tooMany.Deserialize(eight), std::out_of_range);
}

TEST(ResearchLibraryTest, AnUnknownPathIsLoggedAndLeavesTheNodeOnNoPath) {
    const auto tables = Tables(
        "Id,Desc,Tree,Level,ButtonId,Requirement,Offense,Defense,Production\n"
        "X,X,Nowhere,1,0,,0,0,0\n"
        "Y,Y,Recon,1,1,,0,0,0\n");
    // Created before the library, because the message is written while the library reads its rows.
    CapturingLog log;
    ResearchLibrary library(*tables);
    EXPECT_EQ(library.GetResearch("X")->Type(), ResearchType::None);
    EXPECT_EQ(library.GetResearch("Y")->Type(), ResearchType::Recon);
    EXPECT_TRUE(log.Contains("Research X has the unknown research path \"Nowhere\"; it belongs to no path"));
}

TEST(ResearchEffectsRepositoryTest, GivesEachResearchItsEffectAndSkipsRowsOfAnUnknownType) {
    // E is given a type the repository does not know. C2 is no node of the tree, yet its effect is
    // kept, since effects are read independently of the tree.
    const auto tables =
        Tables(kTree, std::string(kEffects) + "E,Warnings,boolean,True\n" + "C2,FogOfWar,bool,False\n");
    CapturingLog log;
    // Declared outside the macro so that the repository built inside it can be used afterwards.
    std::unique_ptr<ResearchEffectsRepository> repository;
    ASSERT_NO_THROW(repository = std::make_unique<ResearchEffectsRepository>(*tables));
    ASSERT_NE(repository->Get("D"), nullptr);
    EXPECT_EQ(repository->Get("D")->Key(), "HitpointsMultiplier");
    EXPECT_EQ(repository->Get("D")->As<float>(), 1.25f);
    EXPECT_FALSE(repository->Get("C2")->As<bool>());
    // A skipped row looks the same to the caller as a research without an effect: null in both
    // cases.
    EXPECT_EQ(repository->Get("E"), nullptr);
    EXPECT_EQ(repository->Get("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Effects row E skipped: its type boolean is none of int, float and bool"));
}

// The levels go in per path, the flags are expected in table order, and the two numbers are what
// the blackboard should hold afterwards.
struct GrantCase {
    SuperpowerResearchFactory::PathLevels levels;
    std::vector<bool> researched;
    int irbm;
    int siloCapacity;
};

TEST(SuperpowerResearchGrantTest, GrantsEveryNodeUpToItsPathsLevelAndAppliesItsEffect) {
    const auto tables = Tables(kTree, kEffects);
    const ResearchEffectsRepository effects(*tables);
    // A level beyond the end of a path grants what there is: Missile 3 gives A and B. Missile 1
    // with Nation 1 stops at A and C, so IRBM is 1 and the capacity 4. Level 0 and an unlisted
    // path grant nothing, which leaves the starting 0 and 3.
    const std::vector<GrantCase> cases{
        // A starting Missile level of 2 with a bonus of 1.
        {{{ResearchType::Missile, 3}}, {true, true, false, false, false, false, false}, 2, 3},
        {{{ResearchType::Missile, 1}, {ResearchType::Nation, 1}},
         {true, false, true, false, false, false, false},
         1,
         4},
        {{{ResearchType::Nation, 0}}, {false, false, false, false, false, false, false}, 0, 3},
        {{}, {false, false, false, false, false, false, false}, 0, 3},
    };
    for (const auto& c : cases) {
        // Each case gets its own library and blackboard, since Grant changes both. The tables and
        // effects are only read and can be shared.
        ResearchLibrary library(*tables);
        EffectsBlackboard board;
        board.Set("IRBM", 0);
        board.Set("SiloCapacity", 3);
        SuperpowerResearchFactory::Grant(library, c.levels, &board, effects);
        EXPECT_EQ(Researched(library), c.researched);
        EXPECT_EQ(board.Get<std::int32_t>("IRBM"), c.irbm);
        EXPECT_EQ(board.Get<std::int32_t>("SiloCapacity"), c.siloCapacity);
    }
}

// A superweapon is researched in the match, never granted at its start.
TEST(SuperpowerResearchGrantTest, SkipsTheSuperweaponResearch) {
    const auto tables = Tables(kTree, kEffects);
    const ResearchEffectsRepository effects(*tables);
    ResearchLibrary library(*tables);
    EffectsBlackboard board;
    board.Set("Superweapon_1", false);
    // SUPERWEAPON_1 has level 0 and SUPERWEAPON_2 level 1 in the table, so by level alone both
    // would be granted. Missile 1 is asked for as well, to show that leaving them out does not
    // stop the other paths.
    SuperpowerResearchFactory::Grant(library, {{ResearchType::SuperWeapon, 1}, {ResearchType::Missile, 1}},
                                     &board, effects);
    EXPECT_THAT(Researched(library), ElementsAre(true, false, false, false, false, false, false));
    EXPECT_FALSE(board.Get<bool>("Superweapon_1"));
}

}  // namespace
