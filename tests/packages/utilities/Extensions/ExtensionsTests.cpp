/*
 * Covers UTF-8 conversion, boolean and completing streams, list search and a read-only view of a
 * map. The stream tests push values by hand through a subject and record what subscribers receive,
 * so the order of delivery is visible. The conversion tests compare exact bytes, since malformed
 * input has to turn into a set number of replacement characters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "reactive/ReactiveProperty.h"
#include "utilities/Extensions/ReadOnlyDictionaryWrapper.h"
#include "utilities/Extensions/ReadonlyListExtensions.h"
#include "utilities/Extensions/RxExtensions.h"
#include "utilities/Extensions/StringExtensions.h"

namespace {

using namespace Quorvel::Utilities;
using Bytes = std::vector<std::uint8_t>;

TEST(StringExtensions, RoundTripsUtf8WithoutAByteOrderMark) {
    // U+00E9 takes two bytes. A byte order mark would put EF BB BF in front of them.
    EXPECT_EQ(StringExtensions::ToBytes("\xC3\xA9"), (Bytes{0xC3, 0xA9}));
    const Bytes bytes{0xC3, 0xA9};
    EXPECT_EQ(StringExtensions::AsUtf8String(bytes), "\xC3\xA9");
}

TEST(StringExtensions, IllFormedBytesBecomeReplacementCharacters) {
    // U+FFFD, the replacement character, encoded as UTF-8.
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        Bytes bytes;
        std::string text;
    };
    // The number of replacements depends on how far a sequence is valid. E2 82 is a proper
    // beginning, so it is replaced as one and the 0x41 after it survives. C0 can't start any
    // sequence, so it and AF are replaced separately. After ED the second byte may not exceed 9F,
    // so A0 already breaks it and all three bytes are replaced singly.
    const Case cases[] = {
        {{0x61, 0xFF, 0x62}, "a" + r + "b"},             // impossible byte
        {{0xC3}, r},                                     // cut short
        {{0xE2, 0x82, 0x41}, r + "A"},                   // broken continuation: one replacement
        {{0xC0, 0xAF}, r + r},                           // overlong
        {{0xED, 0xA0, 0x80}, r + r + r},                 // surrogate
        {{0xF0, 0x9F, 0x98, 0x80}, "\xF0\x9F\x98\x80"},  // four bytes, well formed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::AsUtf8String(c.bytes), c.text);
    }
}

TEST(RxExtensions, IsTrueSignalsEveryTrueValueAndIsFalseEveryFalse) {
    Quor::Reactive::Subject<bool> source;
    int trues = 0, falses = 0;
    auto t = RxExtensions::IsTrue(source);
    auto f = RxExtensions::IsFalse(source);
    auto a = t.Subscribe([&](const Quor::Reactive::Unit&) { ++trues; });
    auto b = f.Subscribe([&](const Quor::Reactive::Unit&) { ++falses; });
    for (bool v : {true, true, false, true}) {
        source.OnNext(v);
    }
    // Repeated values are not merged: true, true, false, true gives three signals on one side and
    // one on the other.
    EXPECT_EQ(trues, 3);
    EXPECT_EQ(falses, 1);
}

TEST(RxExtensions, OnCompletedWithValuePushesThenCompletes) {
    Quor::Reactive::Subject<int> subject;
    std::vector<std::string> seen;
    auto sub = subject.Subscribe([&](const int& v) { seen.push_back(std::to_string(v)); },
                                 [&] { seen.push_back("done"); });
    RxExtensions::OnCompletedWithValue(subject, 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"7", "done"}));
}

TEST(ReadonlyListExtensions, IndexOfFindsTheFirstEqualElement) {
    const std::vector<std::string> list{"a", "b", "a"};
    EXPECT_EQ(ReadonlyListExtensions::IndexOf(list, std::string("a")), 0);
    EXPECT_EQ(ReadonlyListExtensions::IndexOf(list, std::string("b")), 1);
    // A missing element is reported as -1, so callers must test the result before using it as an
    // index.
    EXPECT_EQ(ReadonlyListExtensions::IndexOf(list, std::string("c")), -1);
}

// Adds only a constructor. The map is shared and const, so the wrapper can't change it but does
// keep it alive.
class DamageDictionary final : public ReadOnlyDictionaryWrapper<int, float> {
public:
    explicit DamageDictionary(std::shared_ptr<const std::unordered_map<int, float>> inner)
        : ReadOnlyDictionaryWrapper(std::move(inner)) {}
};

TEST(ReadOnlyDictionaryWrapper, ForwardsEveryQueryToTheInnerMap) {
    DamageDictionary damage(std::make_shared<const std::unordered_map<int, float>>(
        std::unordered_map<int, float>{{1, 0.5f}, {2, 2.0f}}));
    EXPECT_TRUE(damage.ContainsKey(1));
    float value = 9.0f;
    EXPECT_FALSE(damage.TryGetValue(3, value));
    EXPECT_TRUE(damage.TryGetValue(2, value));
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(damage[1], 0.5f);
    // A missing key throws here and is not inserted, unlike operator[] on a mutable map.
    // TryGetValue reports the same miss by returning false.
    EXPECT_THROW(damage[3], std::out_of_range);
    EXPECT_EQ(damage.Count(), 2u);
    EXPECT_EQ(damage.Keys().size(), 2u);
    float sum = 0.0f;
    for (const auto& [key, v] : damage) {
        sum += v;
    }
    // Both values and their sum are exact in float, so the map's unspecified iteration order can't
    // affect the comparison.
    EXPECT_EQ(sum, 2.5f);
}

}  // namespace
