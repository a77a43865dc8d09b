/*
 * Cross-checks the research data the game ships with and tries the icon mapping on awkward input.
 * The first test loads the tree, the effects and the blackboard from one shipped data set,
 * compares them node by node, then marks nodes researched until the tree is exhausted. The second
 * needs no assets and feeds the mapping short JSON strings.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CapturingLog.h"
#include "Research/Data/ResearchEffectsRepository.h"
#include "Research/Data/ResearchIconsMapping.h"
#include "Research/Data/ResearchLibrary.h"
#include "Research/Effects/EffectsBlackboard.h"
#include "ShippedDataSet.h"
#include "TestAssets.h"

namespace {

using Quorvel::Research::ResearchType;
using Quorvel::Research::Data::ResearchEffectsRepository;
using Quorvel::Research::Data::ResearchIconsMapping;
using Quorvel::Research::Data::ResearchLibrary;
using Quorvel::Research::Effects::EffectsBlackboard;

// The shipped tree can be researched to its end, each research writes a key every superpower
// starts with (in the same type), and each has its button and its icon.
TEST(ShippedResearchTest, TheTreeIsCompleteAndEveryResearchHasItsEffectButtonAndIcon) {
    // The log is captured before anything loads, so errors logged while loading also reach the
    // last assertion.
    Quorvel::Testing::CapturingLog log;
    const auto data = Quorvel::Testing::ShippedDataSet();
    ResearchLibrary library(*data);
    const ResearchEffectsRepository effects(*data);
    const auto board = EffectsBlackboard::Factory(*data).Create();
    const auto icons =
        ResearchIconsMapping::Load(Quorvel::Testing::AssetsFolder() / "Research" / "ResearchIcons.json");
    // An empty tree would pass the loops below unchecked; a change to the shipped tree's size has
    // to be matched here.
    ASSERT_EQ(library.Nodes().size(), 22u);

    std::set<int> buttons;
    for (const auto& node : library.Nodes()) {
        SCOPED_TRACE(node->Id());
        EXPECT_NE(node->Type(), ResearchType::None);
        // insert reports false for an id already in the set, so the second node sharing a button
        // fails.
        EXPECT_TRUE(buttons.insert(node->ButtonId()).second) << "a button of its own";
        EXPECT_TRUE(icons.IconFor(node->Id()).has_value());
        const auto* effect = effects.Get(node->Id());
        // Stops the whole test, because the effect is dereferenced just below.
        ASSERT_NE(effect, nullptr);
        const auto& key = effect->Key();
        // The effect's type picks the typed lookup, so a key that exists under another type still
        // fails. Types other than Int and Float are looked up as bool.
        switch (effect->Type()) {
            case Quorvel::Research::Effects::ResearchEffectType::Int:
                EXPECT_TRUE(board->Contains<std::int32_t>(key)) << key;
                break;
            case Quorvel::Research::Effects::ResearchEffectType::Float:
                EXPECT_TRUE(board->Contains<float>(key)) << key;
                break;
            default:
                EXPECT_TRUE(board->Contains<bool>(key)) << key;
        }
        for (const auto& requirement : node->Requirements()) {
            EXPECT_TRUE(library.NodeExists(requirement)) << requirement;
        }
    }
    EXPECT_TRUE(effects.Get("SUPERWEAPON_1")->As<bool>());
    EXPECT_EQ(effects.Get("SUPERWEAPON_1")->Key(), "Superweapon_1");
    EXPECT_EQ(effects.Get("SUPERWEAPON_2")->Key(), "Superweapon_2");

    // Research whatever is open until nothing is: every node must have been reached.
    for (bool progressed = true; progressed;) {
        // A node opened by one later in the list is met only on the next pass, so passes repeat
        // until one marks nothing.
        progressed = false;
        for (const auto& node : library.Nodes()) {
            if (node->CanBeResearched().Value()) {
                // This has to turn CanBeResearched false for the node, or the loop would never
                // end.
                node->IsResearched().SetValue(true);
                progressed = true;
            }
        }
    }
    for (const auto& node : library.Nodes()) {
        EXPECT_TRUE(node->IsResearched().Value()) << node->Id() << " is never reached";
    }
    EXPECT_THAT(log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error), ::testing::IsEmpty());
}

TEST(ResearchIconsMappingTest, KeepsTheFirstIconOfARepeatedResearchAndRefusesOtherDocuments) {
    Quorvel::Testing::CapturingLog log;
    const auto icons = ResearchIconsMapping::FromJson(
        R"({"icons": [{"research": "A", "icon": "One"}, {"research": "A", "icon": "Two"}, {"research": 3}]})");
    EXPECT_EQ(icons.IconFor("A"), "One");
    EXPECT_EQ(icons.IconFor("B"), std::nullopt);
    EXPECT_EQ(icons.Count(), 1u);
    // Two of the three entries are not kept: the repeated A and the one whose research is a
    // number. The count is read before the next call so that its messages stay out.
    EXPECT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(ResearchIconsMapping::FromJson("[1, 2]").Count(), 0u);
}

}  // namespace
