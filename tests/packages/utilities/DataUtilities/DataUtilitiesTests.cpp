/*
 * Pins down the edge cases of small helpers for maps, enums, lists, comparers and null checks. The
 * enum tests rest on two name tables declared next to their enums, one with combined and duplicate
 * values and one with a negative value. Random picks are driven by a callback that records the
 * range it was asked for and returns a predictable number, so results can be compared exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "utilities/DataUtilities/DictionaryExtensions.h"
#include "utilities/DataUtilities/EnumUtils.h"
#include "utilities/DataUtilities/ListUtils.h"
#include "utilities/DataUtilities/StringUtils.h"
#include "utilities/DebugUtilities/QuorAssertions.h"
#include "utilities/Misc/NoCollisionComparer.h"

namespace Probe {
// AB combines A and B, and Second repeats the value of B, so the tests can cover overlapping bits
// and aliases.
enum class Flags : int { None = 0, A = 1, B = 2, C = 4, AB = 3, Second = 2 };
enum class Wide : std::int32_t { MinusOne = -1 };

using Quor::QuorUtilities::DataUtilities::EnumName;
// Order counts for aliases: B stands before Second, so the value 2 is named "B".
inline constexpr std::array<EnumName<Flags>, 6> FlagsNames{{{Flags::None, "None"},
                                                            {Flags::A, "A"},
                                                            {Flags::B, "B"},
                                                            {Flags::C, "C"},
                                                            {Flags::AB, "AB"},
                                                            {Flags::Second, "Second"}}};
// The unnamed parameter only selects the overload by type. Standing in the enum's own namespace
// lets argument-dependent lookup find it.
constexpr const auto& EnumNames(Flags) {
    return FlagsNames;
}
inline constexpr std::array<EnumName<Wide>, 1> WideNames{{{Wide::MinusOne, "MinusOne"}}};
constexpr const auto& EnumNames(Wide) {
    return WideNames;
}
}  // namespace Probe

namespace {

using namespace Quor::QuorUtilities::DataUtilities;
using Probe::Flags;

TEST(DictionaryExtensions, AddGroupsValuesUnderTheirKeyInOrder) {
    std::map<int, std::vector<std::string>> groups;
    DictionaryExtensions::Add(groups, 5, std::string("first"));
    DictionaryExtensions::Add(groups, 5, std::string("second"));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[5], (std::vector<std::string>{"first", "second"}));
    std::map<int, std::set<int>> sets;
    DictionaryExtensions::Add(sets, 1, 7);
    EXPECT_EQ(sets[1].count(7), 1u);
}

TEST(DictionaryExtensions, AddToValueAndUpdateValueStartFromTheDefault) {
    std::map<std::string, int> counts;
    DictionaryExtensions::AddToValue(counts, std::string("k"), 3);
    EXPECT_EQ(counts["k"], 3);
    DictionaryExtensions::AddToValue(counts, std::string("k"), -5);
    EXPECT_EQ(counts["k"], -2);
    std::map<int, int> maxima;
    // A missing key starts from 0, so the result is max(0, -1) = 0 and the -1 is lost. A maximum
    // over negative values can't be built this way.
    DictionaryExtensions::UpdateValue(maxima, 1, -1, [](int old, int v) { return std::max(old, v); });
    EXPECT_EQ(maxima[1], 0);
}

std::vector<Flags> Collect(Flags value) {
    std::vector<Flags> out;
    for (Flags f : EnumUtils::GetFlags(value)) {
        out.push_back(f);
    }
    return out;
}

TEST(EnumUtils, GetFlagsYieldsDefinedValuesSharingABitInUnsignedOrder) {
    // 2 shares a bit with B, Second and AB (3), so one common bit is enough and the whole value
    // need not be contained. Equal values keep their table order. None has no bits and so can't
    // match.
    EXPECT_EQ(Collect(Flags::B), (std::vector<Flags>{Flags::B, Flags::Second, Flags::AB}));
    EXPECT_TRUE(Collect(Flags::None).empty());
    // 5 is not a defined value but is still split: A and C are its bits, and AB joins because it
    // shares bit 1.
    EXPECT_EQ(Collect(static_cast<Flags>(5)), (std::vector<Flags>{Flags::A, Flags::AB, Flags::C}));
    auto flags = EnumUtils::GetFlags(Flags::A);
    EXPECT_EQ(std::distance(flags.begin(), flags.end()), 2);  // each walk starts again
    EXPECT_EQ(std::distance(flags.begin(), flags.end()), 2);
}

TEST(EnumUtils, NamesAndNumbersOfDefinedValuesOnly) {
    static_assert(EnumUtils::IsDefined(Flags::C) && !EnumUtils::IsDefined(static_cast<Flags>(8)));
    EXPECT_EQ(EnumUtils::NameOf(Flags::C), "C");
    EXPECT_EQ(EnumUtils::NameOf(Flags::Second), "B");  // the first name of a value
    EXPECT_EQ(EnumUtils::NameOrNumber(static_cast<Flags>(8)), "8");
    EXPECT_EQ(EnumUtils::NameOrNumber(Probe::Wide::MinusOne), "MinusOne");
    // Caught by hand instead of with EXPECT_THROW so that the message can be checked: it carries
    // the enum's name without its namespace.
    try {
        (void)EnumUtils::NameOf(static_cast<Flags>(8));
        FAIL() << "an undefined value has no name";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Flags has no value 8");
    }
    EXPECT_EQ(EnumUtils::FromInt<Flags>(4), Flags::C);
    EXPECT_EQ(EnumUtils::FromInt<Probe::Wide>(-1), Probe::Wide::MinusOne);
    // 4294967300 is 2^32 + 4. Cut to 32 bits it would become 4 and pass as C, so the check has to
    // see the full width. 5 is refused although its bits are A and C, because only listed values
    // count.
    for (std::int64_t bad : {-1LL, 5LL, 8LL, 4294967300LL}) {
        EXPECT_THROW((void)EnumUtils::FromInt<Flags>(bad), std::out_of_range) << bad;
    }
}

TEST(EnumUtils, TryParseTakesExactNamesAndDefinedNumbers) {
    // Surrounding blanks are ignored and a single sign is accepted, so "+2" gives B, but names are
    // case-sensitive. A number must also be defined, which rules out "5". The last one exceeds 64
    // bits and must give an empty result, not an exception.
    const std::pair<const char*, std::optional<Flags>> cases[] = {
        {"C", Flags::C},
        {" AB\t", Flags::AB},
        {"4", Flags::C},
        {"+2", Flags::B},
        {" 0 ", Flags::None},
        {"c", {}},
        {"", {}},
        {"A B", {}},
        {"5", {}},
        {"-1", {}},
        {"+-1", {}},
        {"1.0", {}},
        {"+", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(EnumUtils::TryParse<Flags>(text), expected) << '"' << text << '"';
    }
    EXPECT_EQ(EnumUtils::TryParse<Probe::Wide>("-1"), Probe::Wide::MinusOne);
}

TEST(EnumUtils, ConvertToZeroExtends) {
    // -1 is 0xFFFFFFFF in 32 bits. Widened with zeros it becomes 4294967295, while sign extension
    // would have kept -1.
    EXPECT_EQ((EnumUtils::ConvertTo<Probe::Wide, std::int64_t>(Probe::Wide::MinusOne)), 4294967295LL);
}

TEST(ListUtils, PickRandomAndShuffleDrawAsDocumented) {
    std::vector<std::pair<int, int>> draws;
    // Returns the highest number below max, the exclusive upper bound, and records the range. For
    // three elements that is index 2, hence the 30 below.
    auto random = [&](int min, int max) {
        draws.emplace_back(min, max);
        return max - 1;
    };
    std::vector<int> list{10, 20, 30};
    EXPECT_EQ(ListUtils::PickRandom(list, random), 30);
    draws.clear();
    ListUtils::ShuffleInPlace(list, random);
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 1}}));
    // Equals swapping each position i with i plus its draw: 0 with 2 gives {30, 20, 10}, 1 with 2
    // gives {30, 10, 20}, and the last stays put.
    EXPECT_EQ(list, (std::vector<int>{30, 10, 20}));
    std::vector<int> one{7};
    draws.clear();
    ListUtils::ShuffleInPlace(one, random);
    EXPECT_EQ(one, std::vector<int>{7});
    // A single element still uses up one draw, which matters to callers that replay a seeded
    // sequence.
    EXPECT_EQ(draws.size(), 1u);
    std::vector<int> empty;
    ListUtils::ShuffleInPlace(empty, random);
    EXPECT_THROW(ListUtils::PickRandom(empty, random), std::out_of_range);
}

TEST(NoCollisionComparer, NeverReportsEquality) {
    Quor::QuorUtilities::Misc::NoCollisionComparer<int> reversed(true);
    EXPECT_GT(reversed.Compare(3, 5), 0);
    EXPECT_LT(reversed.Compare(5, 3), 0);
    // A tie comes out as -1 whichever side an item is on, even in reversed order, so items with
    // equal keys still count as different.
    EXPECT_EQ(reversed.Compare(4, 4), -1);
    Quor::QuorUtilities::Misc::NoCollisionComparer<int> plain(
        [](const int& a, const int& b) { return a - b; }, false);
    EXPECT_LT(plain.Compare(3, 5), 0);
    EXPECT_EQ(plain.Compare(4, 4), -1);
}

TEST(SmallHelpers, IsNullOrEmptyAndAssertNotNull) {
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(""));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty("a"));
    int* missing = nullptr;
    // A null pointer is handed back to the caller, and the call does not throw.
    EXPECT_EQ(Quor::QuorUtilities::DebugUtilities::QuorAssertions::AssertNotNull(missing, "ctx", "file"),
              nullptr);
}

}  // namespace
