/*
 * Checks how a record, a view over a list of text cells, turns its cells into numbers, booleans
 * and float arrays. The getters do not throw on bad text: they return the caller's default and log
 * one line with the whole record. The tests therefore check the returned value and the log
 * together, and expect an empty log when the text is valid. Scalar getters read the first cell,
 * while the array getters convert each cell on its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "data-management/DataRecord.h"

namespace {

using Quor::DataManagement::DataRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The value is ignored when parses is false. PrintTo makes a failing case show its text in quotes,
// so blanks are visible.
struct FloatCase {
    std::string text;
    bool parses;
    float value;
    friend void PrintTo(const FloatCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class GetFloatCases : public ::testing::TestWithParam<FloatCase> {};

TEST_P(GetFloatCases, ParsesAnyNumberStyle) {
    Quorvel::Testing::CapturingLog log;
    // The second cell, "99", must not affect the result. It appears only in the error text, where
    // the cells are joined with "; ".
    std::vector<std::string_view> values{GetParam().text, "99"};
    float result = DataRecord(values).GetFloat(-7.0f);
    if (GetParam().parses) {
        EXPECT_FLOAT_EQ(result, GetParam().value) << GetParam().text;
        EXPECT_THAT(log.Messages(), IsEmpty());
    } else {
        EXPECT_EQ(result, -7.0f) << GetParam().text;
        EXPECT_THAT(log.Messages(),
                    ElementsAre("Data doesn't contain a number. Record State: " + GetParam().text + "; 99"));
    }
}

// Parentheses or a trailing minus make a number negative, but signs cannot be combined with them
// or with each other. Commas before the decimal point are skipped wherever they stand after a
// digit, so "2,5" is 25 and not 2.5; a leading comma or one after the point fails. Too large
// fails, too small becomes 0. The literal with the currency sign is split because "\xA4" followed
// by 4 would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetFloatCases,
    ::testing::Values(FloatCase{"(2)", true, -2.0f}, FloatCase{" 2.5e1 ", true, 25.0f},
                      FloatCase{"abc", false, 0}, FloatCase{"1,234.5", true, 1234.5f},
                      FloatCase{"-0.25", true, -0.25f}, FloatCase{"3-", true, -3.0f},
                      FloatCase{"+.5", true, 0.5f}, FloatCase{"5.", true, 5.0f},
                      FloatCase{"\xC2\xA4"
                                "4",
                                true, 4.0f},
                      FloatCase{"1E-2", true, 0.01f}, FloatCase{"1e-60", true, 0.0f},
                      FloatCase{"1e60", false, 0}, FloatCase{"1e", false, 0}, FloatCase{".", false, 0},
                      FloatCase{"", false, 0}, FloatCase{"1.2.3", false, 0}, FloatCase{",5", false, 0},
                      FloatCase{"(2", false, 0}, FloatCase{"-(2)", false, 0}, FloatCase{"- 2", false, 0},
                      FloatCase{"2,5", true, 25.0f}, FloatCase{"1.5,0", false, 0}, FloatCase{"+-1", false, 0},
                      FloatCase{"-Infinity", true, -std::numeric_limits<float>::infinity()},
                      // Plain digits out of a float's range: too large fails, too small is 0.
                      FloatCase{std::string(40, '9'), false, 0},
                      FloatCase{"0." + std::string(60, '0') + "1", true, 0.0f}));

TEST(DataRecordTest, NaNSymbolParses) {
    std::vector<std::string_view> values{"NaN"};
    EXPECT_TRUE(std::isnan(DataRecord(values).GetFloat(0)));
}

TEST(DataRecordTest, IntegerGetters) {
    Quorvel::Testing::CapturingLog log;
    // The views point at string literals, which live for the whole program, so the returned vector
    // stays valid.
    auto record = [](std::string_view text) { return std::vector<std::string_view>{text}; };
    auto v = record(" -42 ");
    EXPECT_EQ(DataRecord(v).GetInt(1), -42);
    v = record("+2147483647");
    EXPECT_EQ(DataRecord(v).GetInt(1), 2147483647);
    v = record("-2147483648");
    EXPECT_EQ(DataRecord(v).GetInt(1), std::numeric_limits<std::int32_t>::min());
    v = record("18446744073709551615");
    EXPECT_EQ(DataRecord(v).GetULong(1), 18446744073709551615ull);
    EXPECT_THAT(log.Messages(), IsEmpty());

    // Integers are read more strictly than floats: fractions, thousands commas and parentheses are
    // refused, and so is 2147483648, one above the largest 32-bit value. Blanks around the number
    // are accepted, as " -42 " shows, but not inside it.
    for (const char* bad : {"2.5", "2147483648", "1,000", "(1)", "", "1 2"}) {
        v = record(bad);
        EXPECT_EQ(DataRecord(v).GetInt(9), 9) << bad;
    }
    for (const char* bad : {"-1", "18446744073709551616", "x"}) {
        v = record(bad);
        EXPECT_EQ(DataRecord(v).GetULong(9), 9u) << bad;
    }
    auto messages = log.Messages();
    // Six bad ints and three bad ulongs give nine entries, so index 0 belongs to "2.5" and index 8
    // to "x".
    ASSERT_EQ(messages.size(), 9u);
    EXPECT_EQ(messages[0], "Data doesn't contain an integer. Record State: 2.5");
    EXPECT_EQ(messages[8], "Data doesn't contain an ulong. Record State: x");
}

TEST(DataRecordTest, GetBool) {
    Quorvel::Testing::CapturingLog log;
    std::vector<std::string_view> yes{" TRUE "};
    std::vector<std::string_view> no{"false"};
    std::vector<std::string_view> bad{"1"};
    // Each default is the opposite of the expected answer, so falling back to it could not pass
    // for a successful parse.
    EXPECT_TRUE(DataRecord(yes).GetBool(false));
    EXPECT_FALSE(DataRecord(no).GetBool(true));
    EXPECT_TRUE(DataRecord(bad).GetBool(true));
    EXPECT_THAT(log.Messages(), ElementsAre("Data doesn't contain a boolean value. Record State: 1"));
}

TEST(DataRecordTest, EmptyRecordGivesDefaultsAndLogsOncePerGetter) {
    Quorvel::Testing::CapturingLog log;
    DataRecord empty = DataRecord::Empty();
    EXPECT_EQ(empty.GetFloat(1.5f), 1.5f);
    EXPECT_EQ(empty.GetInt(3), 3);
    EXPECT_EQ(empty.GetULong(4), 4u);
    EXPECT_TRUE(empty.GetBool(true));
    // An array of no cells has no bad cell, so this call logs nothing and the four entries below
    // come from the scalar getters.
    EXPECT_THAT(empty.GetFloatArray(2), IsEmpty());
    EXPECT_EQ(empty.ToString(), "");
    EXPECT_THAT(log.Messages(), ElementsAre("Data doesn't contain a number. Record State: ",
                                            "Data doesn't contain an integer. Record State: ",
                                            "Data doesn't contain an ulong. Record State: ",
                                            "Data doesn't contain a boolean value. Record State: "));
}

// A bad cell is replaced by the default in its own place, so positions are kept, and each one logs
// its index. The empty last cell is why the record state ends in "; ".
TEST(DataRecordTest, FloatArrayReplacesEachBadValue) {
    Quorvel::Testing::CapturingLog log;
    std::vector<std::string_view> values{"1", "x", "3", "(4)", ""};
    DataRecord record(values);
    EXPECT_THAT(record.GetFloatArray(-1), ElementsAre(1.0f, -1.0f, 3.0f, -4.0f, -1.0f));
    EXPECT_THAT(log.Messages(),
                ElementsAre("Data at 1 doesn't contain a number. Record State: 1; x; 3; (4); ",
                            "Data at 4 doesn't contain a number. Record State: 1; x; 3; (4); "));

    // The vector starts with seven elements and must end with two: old contents are dropped, not
    // left behind the new ones.
    std::vector<float> reused{9, 9, 9, 9, 9, 9, 9};
    std::vector<std::string_view> two{"5", "6"};
    DataRecord(two).GetFloatArrayNonAlloc(reused, 0);
    EXPECT_THAT(reused, ElementsAre(5.0f, 6.0f));
}

// The record sees the change made after it was built, because it refers to the vector's own
// elements. The vector must therefore outlive the record and must not reallocate while the record
// is in use.
TEST(DataRecordTest, IsAViewOfTheCells) {
    std::vector<std::string_view> values{"1", "2"};
    DataRecord record(values);
    values[1] = "3";
    EXPECT_EQ(record.Values().data(), values.data());
    EXPECT_EQ(record.ToString(), "1; 3");
}

}  // namespace
