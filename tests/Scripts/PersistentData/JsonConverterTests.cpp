/*
 * Pins down the JSON text format of the saved records and the limits of its parser. The converter
 * tests turn records into bytes and back through the Text and Read helpers, comparing exact output
 * as well as field values. The parser tests call ParseJson directly and look at the resulting node
 * tree. The two layers differ in strictness: ParseJson accepts loose texts that the converter
 * refuses, because a record read from them could be incomplete.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "PersistentData/JsonConverter.h"
#include "PersistentData/PersistentGameSave.h"
#include "PersistentData/PersistentProgressionData.h"
#include "PersistentData/ProgressionDataManager.h"
#include "PersistentData/TutorialProgress.h"

namespace {

using namespace Quorvel::Game::PersistentData;
using Quorvel::Tutorial::TutorialProgress;
using Quorvel::Tutorial::TutorialStepId;

// Building the string from iterators keeps NUL bytes, which the escaping test depends on when it
// looks for raw bytes in the output.
std::string Text(const Quorvel::PersistentData::IPersistentData& data) {
    auto bytes = JsonConverter().ConvertToBytes(data);
    return std::string(bytes.begin(), bytes.end());
}

// Parses text as a record of type T and returns a copy, since the converted record is destroyed on
// return. The span only borrows the text's storage for the call. Parse errors pass through to the
// caller, and a record of another type would make the reference cast throw.
template <class T>
T Read(const std::string& text) {
    auto record = JsonConverter().ConvertFromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        Quorvel::PersistentData::Converters::TypeOf<T>());
    return dynamic_cast<T&>(*record);
}

TEST(JsonConverter, WritesTheClearedProgressionByteForByte) {
    ProgressionDataManager manager;
    manager.ClearData();
    // Spacing and member order are part of the expected bytes, down to the two blanks inside an
    // empty list. Faction is "NONE" because of ClearData; the default record below has none and
    // writes {} instead.
    EXPECT_EQ(Text(*manager.CopyData()),
              "{\"GamesPlayed\":\"0\", \"WorldPeaceAchieved\":\"false\", \"MaxOpponentsBeaten\":\"0\", "
              "\"CharactersUnlocked\":\"0\", \"SuperpowerPlayStats\":[  ], "
              "\"ConqueringAchievementsUnlocked\":[  ], "
              "\"MailSubmitted\":\"false\", \"Faction\":\"NONE\"}");

    PersistentProgressionData data;
    data.SuperpowerPlayStats.push_back({"usa", 3, 1, false});
    data.ConqueringAchievementsUnlocked = {"usa", "china"};
    EXPECT_EQ(Text(data),
              "{\"GamesPlayed\":\"0\", \"WorldPeaceAchieved\":\"false\", \"MaxOpponentsBeaten\":\"0\", "
              "\"CharactersUnlocked\":\"0\", \"SuperpowerPlayStats\":[ {\"SuperpowerName\":\"usa\", "
              "\"PlayCount\":\"3\", \"WinCount\":\"1\", \"WonHardcore\":\"false\"} ], "
              "\"ConqueringAchievementsUnlocked\":[ \"usa\", \"china\" ], \"MailSubmitted\":\"false\", "
              "\"Faction\":{}}");
}

TEST(JsonConverter, RoundTripsEveryKindOfField) {
    PersistentProgressionData data;
    data.GamesPlayed = -7;
    data.WorldPeaceAchieved = true;
    data.MaxOpponentsBeaten = 2147483647;
    // The first name holds each character that has a short escape. The second holds multi-byte
    // UTF-8 and brackets, colon and comma, which must stay plain text while inside quotes.
    data.SuperpowerPlayStats = {{"a\"b\\c\nd\te\r\b\f", 1, 2, true},
                                {"\xc3\xa9t\xc3\xa9 {[:,]}", 0, 0, false}};
    data.MailSubmitted = true;
    data.Faction = "PEACE";
    auto back = Read<PersistentProgressionData>(Text(data));
    EXPECT_EQ(back.GamesPlayed, -7);
    EXPECT_TRUE(back.WorldPeaceAchieved);
    EXPECT_EQ(back.MaxOpponentsBeaten, 2147483647);
    EXPECT_EQ(back.SuperpowerPlayStats, data.SuperpowerPlayStats);
    EXPECT_TRUE(back.ConqueringAchievementsUnlocked.empty());
    EXPECT_TRUE(back.MailSubmitted);
    EXPECT_EQ(back.Faction, "PEACE");
    // The two stats carry win counts of 2 and 0.
    EXPECT_EQ(back.WinsCount(), 2);

    // An absent text is written as an empty object and reads back as the empty text.
    auto save = Read<PersistentGameSave>(Text(PersistentGameSave()));
    EXPECT_EQ(save.Base64GameData, std::optional<std::string>(""));
    EXPECT_FALSE(save.HasSavedMatch());
    EXPECT_TRUE(Read<PersistentGameSave>(Text(PersistentGameSave("QUJD"))).HasSavedMatch());
}

TEST(JsonConverter, EscapesOnlyWhatTheFormatEscapes) {
    // The quote, backslash and newline get escapes, while the control byte 0x01 and the two UTF-8
    // bytes go out unchanged.
    PersistentGameSave save("q\"b\\n\n\x01\xc3\xa9");
    EXPECT_EQ(Text(save), "{\"Base64GameData\":\"q\\\"b\\\\n\\n\x01\xc3\xa9\"}");

    // Escapes at either end, side by side, or making up the whole text.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"\"", "\\\""},
        {"\\abc", "\\\\abc"},
        {"abc\r", "abc\\r"},
        {"\t\b\f\r\n", "\\t\\b\\f\\r\\n"},
        {"a\x1f\"\"z", "a\x1f\\\"\\\"z"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(Text(PersistentGameSave(text)), std::string("{\"Base64GameData\":\"") + escaped + "\"}")
            << text;
    }

    // A NUL byte written raw would make the whole text unreadable.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(Text(PersistentGameSave(withNul)), "{\"Base64GameData\":\"a\\u0000b\"}");
    EXPECT_EQ(Read<PersistentGameSave>(Text(PersistentGameSave(withNul))).Base64GameData,
              std::optional<std::string>(withNul));
}

TEST(JsonConverter, WritesEnumerationsByNameAndReadsUnknownNamesAsTheFirst) {
    TutorialProgress progress({TutorialStepId::Welcome, TutorialStepId::Dravel1});
    EXPECT_EQ(Text(progress), "{\"PassedSteps\":[ \"Welcome\", \"Dravel1\" ]}");
    // Names match by exact case, so "alliances" is as unknown as "NoSuchStep" and both become
    // Welcome. Unknown entries are not skipped: four names give four steps, in the same order.
    auto back = Read<TutorialProgress>(
        "{\"PassedSteps\":[ \"Dravel1\", \"NoSuchStep\", \"alliances\", \"Alliances\" ]}");
    EXPECT_EQ(back.PassedSteps,
              (std::vector<TutorialStepId>{TutorialStepId::Dravel1, TutorialStepId::Welcome,
                                           TutorialStepId::Welcome, TutorialStepId::Alliances}));
    // Writing has no such fallback. A value without a name throws, so it cannot be saved and later
    // read back as the first step.
    TutorialProgress broken({static_cast<TutorialStepId>(99)});
    EXPECT_THROW(Text(broken), std::out_of_range);
}

// One input text with the fields expected after reading it; stats is the expected number of
// SuperpowerPlayStats entries.
struct ReadCase {
    const char* text;
    int gamesPlayed;
    bool worldPeace;
    const char* faction;
    std::size_t stats;
};

TEST(JsonConverter, ReadsTolerantly) {
    // Numbers may be bare or quoted with blanks around them, so " 12 " gives 12, while "x1" and
    // 99999999999, which is too large for an int, give 0. Booleans ignore case, and "yes" counts
    // as true. Of two equal members the later wins, unknown members are ignored, and a leading
    // byte order mark is skipped.
    const ReadCase cases[] = {
        {"{\"GamesPlayed\":3}", 3, false, "", 0},
        {"{ \"GamesPlayed\" : \" 12 \" , \"WorldPeaceAchieved\":\"TRUE\"}", 12, true, "", 0},
        {"{\"GamesPlayed\":\"x1\", \"WorldPeaceAchieved\":\"yes\", \"Faction\":\"\"}", 0, true, "", 0},
        {"{\"GamesPlayed\":\"99999999999\", \"WorldPeaceAchieved\":\"False\"}", 0, false, "", 0},
        {"{\"GamesPlayed\":\"1\", \"GamesPlayed\":\"2\", \"Unknown\":{\"a\":[1,2]}}", 2, false, "", 0},
        {"{\r\n\"Faction\":\"W\\u0041R\",\n\"SuperpowerPlayStats\":[{\"PlayCount\":\"1\"},{}]\n}", 0, false,
         "WAR", 2},
        {"\xEF\xBB\xBF {\"GamesPlayed\":\"4\", \"Faction\":{}, \"Unknown\":[ 1 ]} \r\n", 4, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto data = Read<PersistentProgressionData>(c.text);
        EXPECT_EQ(data.GamesPlayed, c.gamesPlayed);
        EXPECT_EQ(data.WorldPeaceAchieved, c.worldPeace);
        // No case expects "<absent>": even a text without a Faction member yields an empty text,
        // not a missing value.
        EXPECT_EQ(data.Faction.value_or("<absent>"), c.faction);
        EXPECT_EQ(data.SuperpowerPlayStats.size(), c.stats);
    }
}

TEST(JsonConverter, BrokenTextsFailToConvert) {
    // Several of these texts are ones ParseJson would accept, such as those with a trailing comma
    // or an unquoted name. The converter has to throw for them all the same, since returning a
    // default or partly filled record would pass off damaged data as a real one.
    for (const char* text :
         {"", "   ", "\"just a string\"", "{\"Faction\":\"PEA", "{\"Faction\":\"\\u12\"}",
          "{\"Faction\":\"\\uZZZZ\"}", "]", "{}}",
          // Parses, but is not one whole record: it would read as a partly empty one.
          "[ \"1\", \"2\" ]", "{\"Faction\":\"WAR\", \"GamesPlayed\":\"5\"", "{\"GamesPlayed\":\"5\"]",
          "{\"GamesPlayed\":\"5\"} {}", "x{\"GamesPlayed\":\"5\"}", "{\"GamesPlayed\" \"5\"}",
          "{\"GamesPlayed\":\"5\",}", "{\"GamesPlayed\":5 6}", "{a:\"5\"}",
          // Members of the wrong kind.
          "{\"GamesPlayed\":[ \"5\" ]}", "{\"Faction\":[ \"a\" ]}", "{\"Faction\":{\"a\":\"b\"}}",
          "{\"SuperpowerPlayStats\":\"text\"}", "{\"SuperpowerPlayStats\":[ \"usa\" ]}",
          "{\"SuperpowerPlayStats\":[ {\"PlayCount\":{}} ]}"}) {
        EXPECT_THROW(Read<PersistentProgressionData>(text), JsonParseError) << text;
    }
    // The JSON takes 19 characters, so a length of 20 includes the NUL after it. Even one such
    // byte behind a whole record makes the conversion fail.
    const std::string nul("{\"GamesPlayed\":\"5\"}\0", 20);
    EXPECT_THROW(JsonConverter().ConvertFromBytes(
                     std::vector<std::uint8_t>(nul.begin(), nul.end()),
                     Quorvel::PersistentData::Converters::TypeOf<PersistentProgressionData>()),
                 JsonParseError);
}

TEST(JsonParser, FollowsTheTolerantRules) {
    // The text is parsed and written out again with ToText, so reparsed shows what the parser kept
    // and how it normalised the rest.
    struct Case {
        const char* text;
        const char* reparsed;
    };
    // An unknown escape such as \q keeps just its letter. The surrogate pair d83d and de00 joins
    // into one character of four UTF-8 bytes, and a lone lead byte becomes the three-byte
    // replacement character.
    const Case cases[] = {
        {"{\"a\":\"1\",\"b\":\"\"}", "{\"a\":\"1\"}"},                     // empty values are not added
        {"{\"a\":{\"x\":\"1\"},{\"y\":\"2\"}}", "{\"a\":{\"x\":\"1\"}}"},  // unnamed container dropped
        {"[\"1\",[\"2\"],{}]", "[ \"1\", [ \"2\" ], {} ]"},
        {"{a:b c}", "{\"a\":\"bc\"}"},            // blanks outside quotes are dropped
        {"{\" a \":\"1\",}", "{\" a \":\"1\"}"},  // names are not trimmed at a comma...
        {"{\" a \":\"1\"}", "{\"a\":\"1\"}"},     // ...but are at a closing bracket
        {"{\" a \":{}}", "{\"a\":{}}"},           // ...and for a container
        {"{\"a\":\"\\q\\\\\"}", "{\"a\":\"q\\\\\"}"},
        {"{\"a\":\"\\ud83d\\ude00\"}", "{\"a\":\"\xf0\x9f\x98\x80\"}"},
        {"[]{\"z\":\"1\"}", "{\"z\":\"1\"}"},                  // the last current container wins
        {"\xff{\"a\":\"\xc3\"}", "{\"a\":\"\xef\xbf\xbd\"}"},  // invalid UTF-8 is replaced
    };
    for (const auto& c : cases) {
        auto node = ParseJson(c.text);
        // ParseJson can return null, so this has to stop the test before the node is used.
        ASSERT_TRUE(node) << c.text;
        EXPECT_EQ(node->ToText(), c.reparsed) << c.text;
    }
    // A text without any container gives null, not an error, whereas a closing bracket with
    // nothing open throws. Callers have to handle both outcomes.
    EXPECT_FALSE(ParseJson("abc"));
    EXPECT_THROW(ParseJson("{}]"), JsonParseError);
}

TEST(JsonParser, DepthAndValueCountAreCapped) {
    // nested(3) gives [[[]]].
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // values(2) gives ["1","1",]. The comma before the closing bracket adds no value, so the array
    // holds exactly count entries.
    auto values = [](std::size_t count) {
        std::string text = "[";
        for (std::size_t i = 0; i < count; ++i) {
            text += "\"1\",";
        }
        return text + "]";
    };
    // The depth limit is inclusive: exactly MaxJsonDepth levels still parse and one more throws.
    EXPECT_TRUE(ParseJson(nested(MaxJsonDepth)));
    EXPECT_THROW(ParseJson(nested(MaxJsonDepth + 1)), JsonParseError);
    EXPECT_THROW(ParseJson(std::string(5'000'000, '[')), JsonParseError);
    // The outer array is a value too.
    EXPECT_EQ(ParseJson(values(MaxJsonNodes - 1))->Count(), MaxJsonNodes - 1);
    // MaxJsonNodes strings plus the array around them make one value too many.
    EXPECT_THROW(ParseJson(values(MaxJsonNodes)), JsonParseError);
}

}  // namespace

namespace {

TEST(JsonParser, LaterMembersReplaceEarlierOnesInLargeObjectsToo) {
    std::string text = "{";
    // The names repeat after 20, so each member is written twice: m3 gets 3 and then 23, m19 gets
    // 19 and then 39. The comma after the last member is tolerated.
    for (int i = 0; i < 40; ++i) {
        text += "\"m" + std::to_string(i % 20) + "\":\"" + std::to_string(i) + "\",";
    }
    text += "}";
    auto node = Quorvel::Game::PersistentData::ParseJson(text);
    ASSERT_TRUE(node);
    // Forty members were written, but a repeated name replaces the earlier value and adds no
    // entry.
    ASSERT_EQ(node->Count(), 20u);
    EXPECT_EQ(node->NameAt(3), "m3");
    EXPECT_EQ(node->Find("m3")->Value(), "23");
    EXPECT_EQ(node->Find("m19")->Value(), "39");
    // Looking up a name that was never added gives null, so the result of Find needs a check
    // unless the member is known to exist.
    EXPECT_EQ(node->Find("m20"), nullptr);
}

}  // namespace
