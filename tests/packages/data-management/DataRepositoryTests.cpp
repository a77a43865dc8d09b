/*
 * Checks how table data is named, parsed, looked up and reported when absent. Names are compared
 * through lower-cased text and a matching hash, so the first tests pin that folding down before
 * the lookups rely on it. The fixture fills a repository from two small CSV texts, and its tests
 * read them back through the repository or through a table. A missing value gives an empty result
 * and a log message, while the stricter calls by exact table name throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "CapturingLog.h"
#include "data-management/DataIndex.h"
#include "data-management/DataRepository.h"
#include "data-management/Generated/Tables.h"
#include "data-management/Parsers/CsvDataParser.h"
#include "data-management/TableStructure/InstanceTableExtension.h"
#include "text/Ascii.h"

namespace {

using namespace Quor::DataManagement;
using Quor::DataManagement::Generated::Tables;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The blank at the front of a name counts: " Nations" and "Nations" give different indexes, so c
// differs from a, and ToString shows two blanks after "System:" and "ID:".
TEST(DataIndexTest, LowerCasesAndHashesItsParts) {
    DataIndex a(" Nations", " Nations", "Max Silo Capacity");
    DataIndex b(" NATIONS", " nations", "max silo capacity");
    DataIndex c("Nations", " Nations", "Max Silo Capacity");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.HashCode(), b.HashCode());
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.ToString(), "System:  nations, ID:  nations, Field: max silo capacity");
    // Non-ASCII bytes are kept as they are.
    EXPECT_EQ(DataIndex("\xC3\x84X", "", "").TableName(), "\xC3\x84x");
}

// The text grows by one byte per round up to 24, wrapping round the 14-byte pattern, so letters
// and near-letters land at many offsets. The pattern is two literals because a hex escape swallows
// all hex digits that follow, and "09" would join \xDA.
TEST(DataNameTest, HashFoldsOnlyAsciiLettersAtEveryLength) {
    // Bytes next to the letters and above ASCII are no letters: '@' and '[' do not become '`' and '{'.
    const std::string pattern =
        "AZaz@[`{\xC1\xDA"
        "09 Q";
    std::string text;
    for (std::size_t length = 0; length <= 24; ++length) {
        EXPECT_EQ(LowerCaseHash(text), LowerCaseHash(Quorvel::Text::ToLowerAscii(text))) << length;
        text += pattern[length % pattern.size()];
    }
    // Setting bit 0x20 on every byte would turn '@' (0x40) into '`' (0x60) and 0xC1 into 0xE1, so
    // these pairs must hash apart.
    EXPECT_NE(LowerCaseHash("x@"), LowerCaseHash("x`"));
    EXPECT_NE(LowerCaseHash("x\xC1"), LowerCaseHash("x\xE1"));

    // The compiler's hash of a constant and the run-time hash of the same text read back agree.
    constexpr DataName compiled("Capital Hitpoints Multiplier");
    constexpr DataName shortName("ICBM");
    EXPECT_EQ(DataName(std::string("capital HITPOINTS multiplier")).Hash(), compiled.Hash());
    EXPECT_EQ(DataName(std::string("icbm")).Hash(), shortName.Hash());
}

class DataRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The '>' line names the table, blank included: the data is read back under " Nations",
        // not under "globals".
        ASSERT_EQ(Parsers::CsvDataParser::Parse(repository, "globals", "> Nations\nMax Silo Capacity,5\n"),
                  Parsers::ParseStatus::Ok);
        // Here the table takes its name from the argument, and the Id column supplies the instance
        // names.
        ASSERT_EQ(Parsers::CsvDataParser::Parse(repository, "Rockets", "Id,Cooldown\nCruise,3\nICBM,20\n"),
                  Parsers::ParseStatus::Ok);
    }

    Quorvel::Testing::CapturingLog log;
    DataRepository repository;
};

TEST_F(DataRepositoryTest, LookupsIgnoreCaseButKeepTheBlank) {
    EXPECT_THAT(repository.Read(" nations", "max silo capacity").Values(), ElementsAre("5"));
    EXPECT_EQ(repository.Read(Tables::NATIONS, Tables::Nations::Headers::MAX_SILO_CAPACITY).GetInt(0), 5);
    EXPECT_THAT(repository.Read("rockets", "cruise", "COOLDOWN").Values(), ElementsAre("3"));
    EXPECT_THAT(log.Messages(), IsEmpty());

    // Without an instance argument the table name serves as the instance too, which is why the
    // message repeats it as the ID.
    EXPECT_THAT(repository.Read("Nations", "Max Silo Capacity").Values(), IsEmpty());
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("There's no value present for index: System: nations, ID: nations, Field: max silo "
                    "capacity!"));
}

TEST_F(DataRepositoryTest, RecordsAreViewsOfTheStore) {
    // Equal addresses, not just equal text, show that both reads reach the same stored list.
    EXPECT_EQ(repository.Read("Rockets", "Cruise", "Cooldown").Values().data(),
              repository.Read("ROCKETS", "CRUISE", "cooldown").Values().data());
}

TEST_F(DataRepositoryTest, TablesByExactName) {
    EXPECT_THAT(repository.GetInstances("Rockets"), ElementsAre("Cruise", "ICBM"));
    const auto& table = repository.GetReadOnlyTable(" Nations");
    EXPECT_EQ(table.TableName(), " Nations");
    EXPECT_THAT(table.Instances(), ElementsAre(" Nations"));
    EXPECT_THAT(table.ReadValues(" NATIONS", "MAX silo capacity").Values(), ElementsAre("5"));
    EXPECT_THAT(log.Messages(), IsEmpty());

    EXPECT_THAT(table.ReadValues(" Nations", "Speed").Values(), IsEmpty());
    EXPECT_THAT(log.Messages(), ElementsAre("There's no value present in table:  Nations for index: System:  "
                                            "nations, ID:  nations, Field: speed!"));

    // Unlike Read, these two calls match the table name exactly, case and blank included, and
    // throw on a miss.
    EXPECT_THROW(repository.GetInstances("rockets"), std::out_of_range);
    EXPECT_THROW(repository.GetReadOnlyTable("Nations"), std::out_of_range);
}

TEST(TableTest, KeepsOneListPerInstanceAndValue) {
    DataRepository repository;
    auto& table = repository.CreateTable("T");
    // B is added after the header x and still gets its own list for it.
    table.CreateInstance("A").CreateValueHeader("x").CreateInstance("B");
    std::vector<std::string> values{"1", "2"};
    table.AppendValues("b", "X", values);
    EXPECT_THAT(repository.Read("T", "A", "x").Values(), IsEmpty());
    EXPECT_THAT(repository.Read("T", "B", "x").Values(), ElementsAre("1", "2"));
    // Appending never adds an instance on the way; it has to exist first.
    EXPECT_THROW(table.AppendValues("C", "x", values), std::out_of_range);
    EXPECT_THROW(repository.CreateTable("T"), std::invalid_argument);

    auto& single = repository.CreateTable(" Single");
    // The single instance must carry the table's own name, or the two-argument Read below would
    // not find it.
    TableStructure::InstanceTableExtension::MakeSingleInstance(single);
    single.CreateValueHeader("v");
    TableStructure::InstanceTableExtension::AppendInstanceValues(single, "v", values);
    EXPECT_THAT(repository.Read(" Single", "V").Values(), ElementsAre("1", "2"));
}

}  // namespace
