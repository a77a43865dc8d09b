/*
 * Checks the path of CSV text into the data repository: first the splitting of text into rows and
 * fields, then the parser that stores them as tables, instances and values. A document has one of
 * two shapes. In a one-table document the header row names the values and the document name is the
 * table name; in a multi-table document rows starting with '>' open tables and each row below
 * holds one value. The failure tests check the returned status together with the single error
 * entry that goes with it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturingLog.h"
#include "data-management/DataRepository.h"
#include "data-management/Parsers/CsvDataParser.h"
#include "data-management/Parsers/CsvTextReader.h"
#include "logging/QuorLog.h"

namespace {

using namespace Quor::DataManagement;
using namespace Quor::DataManagement::Parsers;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using Rows = std::vector<std::vector<std::string>>;

// The same fields vector is passed to every ReadRow call, so each row is copied into the result
// before the next call refills it.
Rows ReadRows(const std::string& text) {
    CsvTextReader reader(text);
    Rows rows;
    std::vector<std::string> fields;
    while (reader.ReadRow(fields)) {
        rows.push_back(fields);
    }
    return rows;
}

struct TextCase {
    const char* name;
    std::string text;
    Rows rows;
};

class CsvTextRules : public ::testing::TestWithParam<TextCase> {};

TEST_P(CsvTextRules, SplitsRowsAndFields) {
    EXPECT_EQ(ReadRows(GetParam().text), GetParam().rows);
}

// The separator is chosen from the first row that is not skipped and then holds for the whole
// text: whichever of tab or semicolon comes first, otherwise a comma. So "a,b c" picks the comma,
// and the semicolon in the next row "d;e,f" stays text. Empty lines and '#' lines are dropped, but
// a line of two blanks is a row. Quotes are removed only when they enclose the whole field; "a"b
// keeps them. An unclosed quote takes the rest, separators and quotes included.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTextRules,
    ::testing::Values(TextCase{"line_breaks", "a,b\r\nc\rd\ne\n", {{"a", "b"}, {"c"}, {"d"}, {"e"}}},
                      TextCase{"skipped_lines", "# note, here\n\n#x\n  \nq", {{"  "}, {"q"}}},
                      TextCase{"empty_fields", ",a,,b,", {{"", "a", "", "b", ""}}},
                      TextCase{
                          "semicolon_after_comment", "#a,b;c\nx,y;z\n1,2;3", {{"x,y", "z"}, {"1,2", "3"}}},
                      TextCase{"first_tab_or_semicolon_wins", "a,b\tc;d\ne\tf", {{"a,b", "c;d"}, {"e", "f"}}},
                      TextCase{"comma_when_neither", "a,b c\nd;e,f", {{"a", "b c"}, {"d;e", "f"}}},
                      TextCase{"quoted_separator", "\"a,b\",c", {{"a,b", "c"}}},
                      TextCase{"doubled_quote", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
                      TextCase{"doubled_quote_ends_quoted_part", "\"a\"\",b\"", {{"a\"", "b\""}}},
                      TextCase{"lone_quote", "x,\"", {{"x", "\""}}},
                      TextCase{"empty_quoted", "\"\",x", {{"", "x"}}},
                      TextCase{"backslash_keeps_quote_open", "\"a\\\",b\",c", {{"a\\\",b", "c"}}},
                      TextCase{"unclosed_quote_takes_rest", "a,\"b,c", {{"a", "\"b,c"}}},
                      TextCase{"text_after_closing_quote", "\"a\"b,c", {{"\"a\"b", "c"}}},
                      TextCase{"quote_inside_field", "a\"b,c", {{"a\"b", "c"}}},
                      TextCase{"blanks_kept_single_quotes_plain", " a ,'b,c'", {{" a ", "'b", "c'"}}}),
    [](const auto& info) { return std::string(info.param.name); });

class CsvDataParserTest : public ::testing::Test {
protected:
    ParseStatus Parse(const std::string& name, const std::string& text) {
        return CsvDataParser::Parse(repository, name, text);
    }
    // Copies the cells into owned strings, so the expectations do not depend on views into the
    // repository.
    std::vector<std::string> Values(std::string_view table, std::string_view instance,
                                    std::string_view value) {
        const auto values = repository.Read(table, instance, value).Values();
        return std::vector<std::string>(values.begin(), values.end());
    }

    // Declared before the repository, so it is created first and destroyed last and can catch
    // whatever the repository logs.
    Quorvel::Testing::CapturingLog log;
    DataRepository repository;
};

// A row with an empty first field continues the current instance, and so does a row repeating its
// name directly after it. Empty and blank cells add nothing: X keeps only "2" for B, and the " "
// in the last row leaves Y with "5".
TEST_F(CsvDataParserTest, OneTableDocumentCollectsContinuationRows) {
    ASSERT_EQ(Parse("T", "Id,A,B\nX,1,2\n,3,\nY,4,5\nY,6, \n"), ParseStatus::Ok);
    EXPECT_THAT(Values("T", "X", "A"), ElementsAre("1", "3"));
    EXPECT_THAT(Values("T", "X", "B"), ElementsAre("2"));
    EXPECT_THAT(Values("T", "Y", "A"), ElementsAre("4", "6"));
    EXPECT_THAT(Values("T", "Y", "B"), ElementsAre("5"));
    EXPECT_THAT(repository.GetInstances("T"), ElementsAre("X", "Y"));
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// With 300 instances the store has to grow many times, so a cell that moved or was overwritten
// would show up. The lookup of "i0" and "a" also shows that names are matched without regard to
// case.
TEST_F(CsvDataParserTest, CellsOutliveTheDocumentTextAcrossManyKeys) {
    std::string text = "Id,A,B,C\n";
    for (int i = 0; i < 300; ++i) {
        const auto n = std::to_string(i);
        text += "I" + n + "," + n + ",\"say \"\"" + n + "\"\"\",c\n,x" + n + ",,\n";
    }
    ASSERT_EQ(Parse("Big", text), ParseStatus::Ok);
    // Overwrites the text in its own buffer. A cell that still pointed into the document would now
    // read as question marks.
    text.assign(text.size(), '?');  // the store keeps its own copy
    EXPECT_THAT(Values("Big", "i0", "a"), ElementsAre("0", "x0"));
    EXPECT_THAT(Values("Big", "I299", "A"), ElementsAre("299", "x299"));
    EXPECT_THAT(Values("Big", "I150", "B"), ElementsAre("say \"150\""));
    EXPECT_THAT(Values("Big", "I7", "C"), ElementsAre("c"));
    EXPECT_EQ(repository.GetInstances("Big").size(), 300u);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// ",9" comes before any instance name, so it has nothing to continue and is dropped. "extra" has
// no header above it and is dropped as well.
TEST_F(CsvDataParserTest, RowsBeforeTheFirstInstanceAndExtraFieldsAreIgnored) {
    ASSERT_EQ(Parse("T", "Id,A\n,9\nX,1,extra\n"), ParseStatus::Ok);
    EXPECT_THAT(Values("T", "X", "A"), ElementsAre("1"));
}

// "Z,1" has two fields where the header has three. Parsing stops there: X, stored before it, stays
// readable, and W after it is never stored.
TEST_F(CsvDataParserTest, ShortRowIsWrongFormatAndKeepsEarlierInstances) {
    EXPECT_EQ(Parse("T", "Id,A,B\nX,1,2\nZ,1\nW,3,4"), ParseStatus::WrongFormat);
    EXPECT_THAT(Values("T", "X", "A"), ElementsAre("1"));
    EXPECT_THAT(Values("T", "X", "B"), ElementsAre("2"));
    // Removes the parse error, so the count below covers only the entry made by reading the absent
    // instance.
    log.Clear();
    EXPECT_THAT(Values("T", "W", "A"), IsEmpty());
    EXPECT_EQ(log.Messages().size(), 1u);
}

// If the mark were kept, the first character would not be '>' and the table row would not be
// recognised. The blank after '>' does belong to the name, hence " Nations".
TEST_F(CsvDataParserTest, AByteOrderMarkBeforeTheFirstRowIsNotPartOfTheDocument) {
    ASSERT_EQ(Parse("doc", "\xEF\xBB\xBF> Nations\nSpeed,1\n"), ParseStatus::Ok);
    EXPECT_THAT(Values(" Nations", " Nations", "Speed"), ElementsAre("1"));
    ASSERT_EQ(Parse("T", "\xEF\xBB\xBFId\tA\nX\t1\n"), ParseStatus::Ok);
    EXPECT_THAT(Values("T", "X", "A"), ElementsAre("1"));
}

// Each table holds one instance with the table's own name. A row's values end at its first empty
// cell, so "Speed,1,2,,4" keeps 1 and 2 and loses 4. A row without a name is ignored. Unlike in a
// one-table document, a blank cell is kept, as Key shows.
TEST_F(CsvDataParserTest, MultiTableDocument) {
    ASSERT_EQ(Parse("doc", "> Nations\nMax Silo Capacity,5\nSpeed,1,2,,4\n,ignored\nLonely\n>Other\nKey, \n"),
              ParseStatus::Ok);
    EXPECT_THAT(Values(" Nations", " Nations", "Max Silo Capacity"), ElementsAre("5"));
    EXPECT_THAT(Values(" Nations", " Nations", "Speed"), ElementsAre("1", "2"));
    EXPECT_THAT(Values(" Nations", " Nations", "Lonely"), IsEmpty());
    EXPECT_THAT(Values("Other", "Other", "Key"), ElementsAre(" "));
    EXPECT_THAT(log.Messages(), IsEmpty());

    // Lonely exists but has no values. Reading it logs nothing; only asking it for a number gives
    // the default and a log entry, with an empty record state.
    EXPECT_FLOAT_EQ(repository.Read(" Nations", "Lonely").GetFloat(7), 7.0f);
    EXPECT_THAT(log.Messages(), ElementsAre("Data doesn't contain a number. Record State: "));
}

// Documents are listed as name and text in turn, so the list must have an even length. Only the
// last document may fail, and its name is expected right after the prefix in the message.
struct FailureCase {
    const char* name;
    std::vector<std::string> documents;  // name, text, name, text...
    ParseStatus last;
    const char* prefix;
};

class CsvDataParserFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CsvDataParserFailures, GiveStatusAndLog) {
    Quorvel::Testing::CapturingLog log;
    DataRepository repository;
    const auto& documents = GetParam().documents;
    ParseStatus status = ParseStatus::Ok;
    // Goes through the pairs with one repository, so a later document can clash with an earlier
    // one. Each status is checked before the next parse, which makes sure the failure comes from
    // the last document.
    for (std::size_t i = 0; i < documents.size(); i += 2) {
        if (i > 0) {
            ASSERT_EQ(status, ParseStatus::Ok);
        }
        status = CsvDataParser::Parse(repository, documents[i], documents[i + 1]);
    }
    EXPECT_EQ(status, GetParam().last);
    auto errors = log.Messages();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0],
                StartsWith(GetParam().prefix + documents[documents.size() - 2] + "\nError message: "));
    EXPECT_THAT(errors[0], Not(HasSubstr("Stack Trace")))
        << "the stack is the entry's, for the log file only";
    EXPECT_THAT(Quorvel::Utilities::Logging::SymbolizedStackTrace(log.Entries()[0].Stacktrace),
                HasSubstr("CsvDataParser::Parse"));
}

// A name may repeat only directly after itself: X, Y, X is a duplicate. The repeat must also match
// in case, since "x" right after "X" is a duplicate too and not a continuation. Table names are
// shared between both document shapes, and a second ">T" fails even with no values under it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvDataParserFailures,
    ::testing::Values(
        FailureCase{"two_documents_one_name",
                    {"Rockets", "Id,A\nX,1", "Rockets", "Id,B\nY,2"},
                    ParseStatus::Duplicate,
                    "Found duplicate in csv: "},
        FailureCase{"two_table_rows_one_name",
                    {"d", ">T\nA,1\n>T\n"},
                    ParseStatus::Duplicate,
                    "Found duplicate in csv: "},
        FailureCase{"one_table_and_table_row",
                    {"T", "Id,A\nX,1", "d", ">T\nA,1"},
                    ParseStatus::Duplicate,
                    "Found duplicate in csv: "},
        FailureCase{"instance_again_later",
                    {"T", "Id,A\nX,1\nY,2\nX,3"},
                    ParseStatus::Duplicate,
                    "Found duplicate in csv: "},
        FailureCase{"instance_differing_in_case",
                    {"T", "Id,A\nX,1\nx,2"},
                    ParseStatus::Duplicate,
                    "Found duplicate in csv: "},
        FailureCase{"headers_equal_ignoring_case",
                    {"T", "Id,Speed,speed\nX,1,2"},
                    ParseStatus::Duplicate,
                    "Found duplicate in csv: "},
        FailureCase{"value_twice_in_table",
                    {"d", ">T\nA,1\na,2"},
                    ParseStatus::Duplicate,
                    "Found duplicate in csv: "},
        FailureCase{
            "no_rows", {"T", "# only a comment\n\n"}, ParseStatus::WrongFormat, "Wrong CSV Format in csv: "},
        FailureCase{
            "empty_first_field", {"T", ",A\nX,1"}, ParseStatus::WrongFormat, "Wrong CSV Format in csv: "},
        FailureCase{
            "short_row", {"T", "Id,A,B\nZ,1"}, ParseStatus::WrongFormat, "Wrong CSV Format in csv: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Clashing headers are only noticed when an instance row is stored under them. The same header
// followed by "X,1,2" gives Duplicate.
TEST_F(CsvDataParserTest, DuplicateHeadersWithoutInstancesParse) {
    EXPECT_EQ(Parse("T", "Id,Speed,speed\n"), ParseStatus::Ok);
}

// Text to status is case-sensitive, so "ok" gives no value, while a number without a name makes
// ToString throw.
TEST(ParseStatusNames, RoundTripAndRange) {
    for (auto status :
         {ParseStatus::Ok, ParseStatus::WrongFormat, ParseStatus::Duplicate, ParseStatus::InvalidOperation}) {
        EXPECT_EQ(ParseStatusFromString(ToString(status)), status);
    }
    EXPECT_EQ(ToString(ParseStatus::Duplicate), "Duplicate");
    EXPECT_FALSE(ParseStatusFromString("ok").has_value());
    EXPECT_THROW(ToString(static_cast<ParseStatus>(4)), std::out_of_range);
}

}  // namespace
